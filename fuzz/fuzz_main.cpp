// The libFuzzer entry of one target, chosen at build time by
// VELTRANE_FUZZ_TARGET (a function of targets.h). A broken invariant aborts, so
// that libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string broken
        = veltrane::fuzz::VELTRANE_FUZZ_TARGET(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
