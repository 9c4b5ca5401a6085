#include "common/window/program_window.h"
#include "heatwise/window/heat_form.h"

int main(int argc, char** argv)
{
    using namespace veltrane;
    return window::RunProgram<heatwise::THeatForm>(
        argc, argv, "Heatwise", window::SeparatorNotice::Silent, QSize(1080, 725));
}
