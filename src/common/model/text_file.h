#pragma once
// Reading and writing the text files of the programs. Readers accept UTF-8 and
// fall back to Windows-1252 for files made elsewhere; writers put the whole file
// in place or nothing (a temporary file beside the target, then a rename).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/result.h"

namespace veltrane {

//! The file's text as UTF-8 (a UTF-8 byte-order mark dropped, Windows-1252
//! converted). Fails with a message naming the file.
Result<std::string> ReadTextFile(const std::filesystem::path& file);

//! Writes `contents` as they stand (callers choose CR LF line ends) so that the
//! target holds either its old or its whole new contents. A symbolic link is
//! written through to its target; a replaced file keeps its permissions; a
//! folder, device, pipe or socket is refused and left as it is.
Status WriteTextFileAtomic(const std::filesystem::path& file, std::string_view contents);

//! Whether `bytes` is valid UTF-8.
bool IsValidUtf8(std::string_view bytes);

//! Windows-1252 bytes as UTF-8.
std::string Windows1252ToUtf8(std::string_view bytes);

//! Lines of a text, CR LF, LF or CR separated; a final line end makes no extra line.
std::vector<std::string> SplitLines(std::string_view text);

//! The text without the blanks and control characters at either end.
std::string TrimmedText(std::string_view text);

//! Lines joined with CR LF after each one.
std::string JoinCrLf(const std::vector<std::string>& lines);

} // namespace veltrane
