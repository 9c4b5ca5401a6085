#pragma once
// Reading numbers typed by the user or stored in data files: "." is the decimal
// separator whatever the locale. A failure carries the message the programs show,
// "'abc' is not a valid floating point value".

#include <string_view>

#include "common/model/result.h"

namespace veltrane {

//! A decimal number ("12", "-0.5", ".5", "1.2E-3"); blanks around it are ignored.
Result<double> ParseDouble(std::string_view text);

//! A whole number ("50", "-3"); blanks around it are ignored.
Result<long long> ParseInteger(std::string_view text);

//! The message of a text that is not a number, as the programs show it; a
//! control character of the text shows as an escape ("\x00").
std::string NotANumberMessage(std::string_view text);
std::string NotAnIntegerMessage(std::string_view text);

} // namespace veltrane
