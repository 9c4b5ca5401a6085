#include "common/window/program_window.h"
#include "gradus/window/titrations_window.h"

int main(int argc, char** argv)
{
    using namespace veltrane;
    return window::RunProgram<gradus::TTitrations>(
        argc, argv, "Gradus", window::SeparatorNotice::Silent, QSize(740, 560), {}, -10);
}
