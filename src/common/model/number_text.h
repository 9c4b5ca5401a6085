#pragma once
// Number-to-text writers shared by every program's tables and result boxes.
// All of them work on the decimal digits of the value with 15 significant
// digits, the precision in which the programs write a number in general form,
// so that 0.125 rounds to 0.13 and 2.675 to 2.68 as a reader of the printed
// value expects.

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrane {

//! General (shortest) form with up to `significant` digits: "0.5", "25",
//! "1.234E-5", "1E20". Fixed notation for 1E-5 ≤ |v| < 10^significant, else
//! exponential with "E", a "-" only for negative exponents and no padding.
std::string GeneralText(double value, int significant = 15);

//! Like GeneralText, but never exponential: "0.0000012345".
std::string PlainText(double value, int significant = 15);

//! The rounding text routine: the number text cut to `decimals` decimals after
//! rounding half up on the next digit, the carry running through the integer
//! part (9.996, 2 → "10.00"; −2.35, 1 → "−2.4"). An exponential text is first
//! written out in plain notation.
std::string FixedDecimals(std::string_view numberText, int decimals);

//! Fixed notation with exactly `decimals` decimals, rounded half away from zero.
std::string FixedText(double value, int decimals);

//! The number text cut (not rounded) after `decimals` decimals, or padded with
//! "0" to that many; ".0" is appended first when the text has no ".".
//! ("1" → "1.0000" with 4; "0.66666" → "0.66" with 2.)
std::string TruncatedText(std::string_view numberText, int decimals);

//! The shortest decimal text of the value, cut after `decimals` decimals and
//! padded with "0" (TruncatedText of PlainText).
std::string TruncatedDecimals(double value, int decimals);

//! Exponential notation with `significant` significant digits: "1.235E-05",
//! "2.00E+03" (sign always, at least two exponent digits).
std::string ExponentialText(double value, int significant);

//! The "%<width>.<decimals>f" layout: fixed, rounded half away from zero,
//! right-aligned in `width` characters (never cut).
std::string FormatFixed(double value, int width, int decimals);

//! The "0.00E-00" layout: two-decimal mantissa, "E", "-" only for negative
//! exponents, at least two exponent digits ("1.23E04", "4.50E-07", "0.00E00").
std::string FormatExp00(double value);

//! Text cut to `cutTo` characters, then padded with blanks on the right to
//! `padTo` characters (the column writers of the text tables).
std::string CutPad(std::string_view text, std::size_t cutTo, std::size_t padTo);

//! Text padded with blanks on the right to at least `width` characters.
std::string PadRight(std::string_view text, std::size_t width);

} // namespace veltrane
