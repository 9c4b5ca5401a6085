#pragma once
// Records of the outside stability-constant database (11 or 20 lines, first
// line tagged "MiniQORA" or "FullQORA"), from the clipboard or a record file,
// turned into a speciation system.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/result.h"
#include "species/model/speciation_profile.h"

namespace veltrane::species {

struct DatabaseRecord {
    SpeciationProfile profile;
    //! The seven additional-data lines shown in the additional-data window.
    std::array<std::string, 7> additionalData {};
};

//! The system of a record of exactly 11 or 20 lines; any other count fails with
//! "Clipboard error after line " + the count, and nothing is imported. An lg
//! line the system would use that holds no finite number fails too ("Clipboard
//! error in line 4: ..."), so that an imported system can be saved and read back.
Result<DatabaseRecord> ImportDatabaseRecord(const std::vector<std::string>& lines);

//! The same for a record read from a file: the messages name the file, and the
//! line where there is one.
Result<DatabaseRecord> ImportDatabaseRecordFile(const std::vector<std::string>& lines, std::string_view fileName);

//! The record lines held by a clipboard text: when its first 8 characters are
//! "MiniQORA" or "FullQORA", its first 767 characters split at each CR (a LF
//! after it skipped) or bare LF; otherwise nothing.
std::optional<std::vector<std::string>> ClipboardRecordLines(std::string_view text);

} // namespace veltrane::species
