#include "brenna/window/brenna_main.h"
#include "common/window/program_window.h"

int main(int argc, char** argv)
{
    using namespace veltrane;
    return window::RunProgram<brenna::Tfrm_main>(
        argc, argv, "Brenna", window::SeparatorNotice::Show, QSize(800, 600), {}, -10);
}
