#include "atrium/window/atrilaunch_window.h"
#include "common/window/program_window.h"

int main(int argc, char** argv)
{
    using namespace veltrane;
    return window::RunProgram<atrium::TAtrilaunchFm>(
        argc, argv, "Atrium", window::SeparatorNotice::Silent, QSize(700, 500));
}
