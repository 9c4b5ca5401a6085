#include "common/window/program_window.h"
#include "welkin/window/welkin_main.h"

int main(int argc, char** argv)
{
    using namespace veltrane;
    return window::RunProgram<welkin::Tfrm_main>(argc, argv, "Welkin", window::SeparatorNotice::Show, QSize(800, 600));
}
