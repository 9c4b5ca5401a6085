#pragma once
// The fuzz targets of the data-file readers. Each feeds one input to a reader
// and, when the reader accepts it, runs one calculation on what was read, then
// checks the invariants: no figure of an accepted result is NaN or infinite,
// and a writer's text read back gives the same text again. A target returns
// the broken invariant in words, or an empty text. The same functions serve the
// libFuzzer programs (fuzz_main.cpp, built with clang) and the replay of the
// regression corpus in the normal test run.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane::fuzz {

using Target = std::string (*)(std::string_view input);

struct NamedTarget {
    std::string_view name; //!< also the folder of its regression corpus
    Target run;
};

std::string FuzzSpcFile(std::string_view input);
std::string FuzzDatabaseRecord(std::string_view input);
std::string FuzzOxygenInput(std::string_view input);
std::string FuzzAcidInput(std::string_view input);
std::string FuzzElsInput(std::string_view input);
std::string FuzzMoleculeStructure(std::string_view input);
std::string FuzzLgKData(std::string_view input);
std::string FuzzSchemeIni(std::string_view input);
std::string FuzzNumber(std::string_view input);

//! Every target with the name of its corpus folder.
const std::vector<NamedTarget>& Targets();

} // namespace veltrane::fuzz
