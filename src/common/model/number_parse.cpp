#include "common/model/number_parse.h"

#include "common/model/message.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace veltrane {
namespace {

std::string_view trimmed(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Digits with at most one "." and at least one digit, then an optional exponent.
bool wellFormedDecimal(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digit = false, point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digit)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        bool expDigit = false;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
            expDigit = true;
        if (!expDigit)
            return false;
    }
    return i == s.size();
}

} // namespace

std::string NotANumberMessage(std::string_view text)
{
    return "'" + VisibleText(text) + "' is not a valid floating point value";
}

std::string NotAnIntegerMessage(std::string_view text)
{
    return "'" + VisibleText(text) + "' is not a valid integer value";
}

Result<double> ParseDouble(std::string_view text)
{
    std::string_view s = trimmed(text);
    if (!wellFormedDecimal(s))
        return Failure { NotANumberMessage(text) };
    if (s.front() == '+')
        s.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return Failure { NotANumberMessage(text) };
    return value;
}

Result<long long> ParseInteger(std::string_view text)
{
    std::string_view s = trimmed(text);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return Failure { NotAnIntegerMessage(text) };
    return value;
}

} // namespace veltrane
