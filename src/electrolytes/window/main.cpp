#include "common/window/program_window.h"
#include "electrolytes/window/electrolytes_main.h"

int main(int argc, char** argv)
{
    using namespace veltrane;
    return window::RunProgram<electrolytes::TForm1>(
        argc, argv, "Electrolytes", window::SeparatorNotice::Show, QSize(800, 580));
}
