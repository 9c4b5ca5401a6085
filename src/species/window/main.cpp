#include "common/window/program_window.h"
#include "species/window/species_main.h"

int main(int argc, char** argv)
{
    using namespace veltrane;
    return window::RunProgram<species::TSpMain>(
        argc, argv, "species", window::SeparatorNotice::Show, QSize(700, 500), [](species::TSpMain& main) {
            // A file named on the command line (the desktop's "Open with") opens; else a record on the clipboard.
            if (!main.openCommandLineFile(QCoreApplication::arguments()))
                main.ImportFromClipboard();
        });
}
