#include "common/model/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace veltrane {
namespace {

// A finite value as sign, significant digits (no trailing zeros, at least one)
// and the decimal exponent of the first digit: value = 0.d1d2… × 10^(point).
struct Digits {
    bool negative = false;
    std::string digits; // "0" for zero
    int point = 0; // position of the decimal point relative to digits
};

Digits decompose(double value, int significant)
{
    Digits d;
    if (significant < 1)
        significant = 1;
    if (significant > 17)
        significant = 17;
    if (value == 0.0 || !std::isfinite(value)) {
        d.digits = "0";
        d.point = 1;
        return d;
    }
    d.negative = value < 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    // buffer: d.ddddde±XX
    std::string text(buffer);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const int exponent = std::atoi(text.c_str() + e + 1);
    for (char c : mantissa)
        if (c != '.')
            d.digits += c;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    d.point = exponent + 1;
    return d;
}

// The digits rounded half up to `significant` digits (a carry may add a digit
// in front: 9.996 → 10.0).
Digits roundDigits(Digits d, int significant)
{
    if (static_cast<int>(d.digits.size()) <= significant)
        return d;
    const bool up = d.digits[static_cast<std::size_t>(significant)] >= '5';
    d.digits.resize(static_cast<std::size_t>(significant));
    if (up) {
        int i = significant - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(0, 1, '1');
            d.digits.pop_back();
            ++d.point;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Mantissa digits padded with zeros to `count`.
std::string paddedDigits(const Digits& d, int count)
{
    std::string s = d.digits;
    if (static_cast<int>(s.size()) < count)
        s.append(static_cast<std::size_t>(count) - s.size(), '0');
    return s;
}

std::string plain(const Digits& d)
{
    std::string out;
    if (d.negative && d.digits != "0")
        out += '-';
    const int n = static_cast<int>(d.digits.size());
    if (d.point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += d.digits;
    } else if (d.point >= n) {
        out += d.digits;
        out.append(static_cast<std::size_t>(d.point - n), '0');
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.point));
        out += '.';
        out += d.digits.substr(static_cast<std::size_t>(d.point));
    }
    return out;
}

std::string nonFinite(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

bool isExponential(std::string_view text)
{
    return text.find_first_of("eE") != std::string_view::npos;
}

// Plain decimal form of a number text that may be written in exponential form.
std::string plainFromText(std::string_view text)
{
    if (!isExponential(text))
        return std::string(text);
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    return PlainText(value, 17);
}

// A finite value rounded half away from zero, with all the digits of the whole
// number: no integer type holds the values beyond 2^63. Adding 0 makes a
// negative value that rounds to zero print as "0".
std::string wholeNumberText(double value)
{
    char buffer[320]; // the largest double has 309 digits
    std::snprintf(buffer, sizeof buffer, "%.0f", std::round(value) + 0.0);
    return buffer;
}

} // namespace

std::string GeneralText(double value, int significant)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const Digits d = decompose(value, significant);
    if (d.digits == "0")
        return "0";
    const int exponent = d.point - 1;
    if (std::fabs(value) >= 1e-5 && exponent < significant)
        return plain(d);
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += '.';
        out += d.digits.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
    return out;
}

std::string PlainText(double value, int significant)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return plain(decompose(value, significant));
}

std::string FixedDecimals(std::string_view numberText, int decimals)
{
    if (decimals < 1)
        decimals = 1;
    std::string s = plainFromText(numberText);
    if (s.find('.') == std::string::npos)
        s += '.';
    s.append(20, '0');
    const std::size_t last = s.find('.') + static_cast<std::size_t>(decimals); // the d-th decimal
    const bool roundUp = s[last + 1] >= '5';
    std::string out = s.substr(0, last + 1);
    if (roundUp) {
        long i = static_cast<long>(last);
        for (;;) {
            if (i < 0 || out[static_cast<std::size_t>(i)] == '-' || out[static_cast<std::size_t>(i)] == '+') {
                out.insert(static_cast<std::size_t>(i + 1), 1, '1');
                break;
            }
            char& c = out[static_cast<std::size_t>(i)];
            if (c == '.') {
                --i;
            } else if (c == '9') {
                c = '0';
                --i;
            } else {
                ++c;
                break;
            }
        }
    }
    return out;
}

std::string FixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return FixedDecimals(PlainText(value, 15), decimals);
}

std::string TruncatedText(std::string_view numberText, int decimals)
{
    std::string s = plainFromText(numberText);
    if (s.find('.') == std::string::npos)
        s += ".0";
    const std::size_t dot = s.find('.');
    const std::size_t have = s.size() - dot - 1;
    const std::size_t want = decimals < 0 ? 0 : static_cast<std::size_t>(decimals);
    if (have > want)
        s.resize(dot + 1 + want);
    else
        s.append(want - have, '0');
    if (want == 0)
        s.pop_back(); // no decimals: drop the point as well
    return s;
}

std::string TruncatedDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return TruncatedText(PlainText(value, 15), decimals);
}

std::string ExponentialText(double value, int significant)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    if (significant < 1)
        significant = 1;
    const Digits d = roundDigits(decompose(value, 15), significant);
    const std::string digits = paddedDigits(d, significant);
    int exponent = d.digits == "0" ? 0 : d.point - 1;
    std::string out = d.negative && d.digits != "0" ? "-" : "";
    out += digits[0];
    if (significant > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    exponent = exponent < 0 ? -exponent : exponent;
    if (exponent < 10)
        out += '0';
    out += std::to_string(exponent);
    return out;
}

std::string FormatFixed(double value, int width, int decimals)
{
    std::string text;
    if (!std::isfinite(value))
        text = nonFinite(value);
    else if (decimals <= 0)
        text = wholeNumberText(value);
    else
        text = FixedText(value, decimals);
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string FormatExp00(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    if (value == 0.0)
        return "0.00E00";
    const Digits d = roundDigits(decompose(value, 15), 3);
    int exponent = d.point - 1;
    const std::string digits = paddedDigits(d, 3);
    std::string out = d.negative ? "-" : "";
    out += digits[0];
    out += '.';
    out += digits.substr(1, 2);
    out += 'E';
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    }
    if (exponent < 10)
        out += '0';
    out += std::to_string(exponent);
    return out;
}

std::string CutPad(std::string_view text, std::size_t cutTo, std::size_t padTo)
{
    std::string out(text.substr(0, cutTo));
    if (out.size() < padTo)
        out.append(padTo - out.size(), ' ');
    return out;
}

std::string PadRight(std::string_view text, std::size_t width)
{
    std::string out(text);
    if (out.size() < width)
        out.append(width - out.size(), ' ');
    return out;
}

} // namespace veltrane
