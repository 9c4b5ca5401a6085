#include "common/window/program_window.h"
#include "proteon/window/proteon_main.h"

int main(int argc, char** argv)
{
    using namespace veltrane;
    return window::RunProgram<proteon::Tfrm_main>(
        argc, argv, "Proteon", window::SeparatorNotice::Show, QSize(800, 580), {}, -10);
}
