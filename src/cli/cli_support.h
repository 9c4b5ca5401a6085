#pragma once
// What every subcommand of the veltrane tool shares: the output table and its
// three formats, the global options, reading numbers from options, finding data
// files, and failing with a message.

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/model/message.h"

namespace CLI {
class App;
}

namespace veltrane::cli {

enum class Format { Tsv, Csv, Json };

//! A cell of a result table: a number (printed at full precision), a whole
//! number, a text, or no value (empty in tsv and csv, null in json).
using Cell = std::variant<double, long long, std::string, std::monostate>;
inline constexpr std::monostate kNoValue {};

//! The result of one calculation: named columns and their rows. Column names
//! are snake_case with the unit at the end ("density_kg_m3").
struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<Cell>> rows;
};

//! Options of the whole tool, read before a subcommand runs.
struct Context {
    std::string format = "tsv";
    std::string dataFolder; // --data DIR
    std::ostream* out = nullptr;
    std::ostream* err = nullptr;

    //! tsv, csv or json; "table" asks for a program's own text layout and
    //! reads as tsv where a calculation has none.
    Format outputFormat() const;
    //! Prints a table in the chosen format to `out`. A number that is not
    //! finite is printed as no value, and the command then fails naming the
    //! first such cell.
    void print(const Table& table) const;
    //! A warning or notice the calculation gives and goes on after; to `err`
    //! as "warning: " and the text with LF line ends only.
    void warn(std::string_view message) const;
    //! A model's message to `err` the same way, its place first where it has
    //! one. Whether a stopping message fails the command is the caller's call.
    void report(const veltrane::Message& message) const;
    void report(const veltrane::Messages& messages) const;
    //! Reports the messages the calculation went on after and fails with the
    //! first one that stopped it, so that the command exits with status 1.
    void reportOrFail(const veltrane::Messages& messages) const;
    //! A program's data file as the programs find it, or through --data DIR;
    //! fails with a message naming the file.
    std::filesystem::path dataFile(std::string_view fileName, std::string_view programFolder) const;
};

//! Raised by a subcommand that cannot produce its result; main prints the
//! message to standard error and exits with status 1.
class CommandFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& message);

//! The number in an option's text, "." as decimal separator; fails naming the
//! option ("--temperature: 'abc' is not a valid floating point value").
double NumberOption(const std::string& text, std::string_view optionName);
long long IntegerOption(const std::string& text, std::string_view optionName);
//! A number option within [lowest, highest]; anything else fails naming the
//! option and the range.
double NumberOptionIn(const std::string& text, std::string_view optionName, double lowest, double highest);
long long IntegerOptionIn(const std::string& text, std::string_view optionName, long long lowest, long long highest);

//! Shortest text that reads back as the same double ("0.1", "997.0480").
std::string FullPrecision(double value);

void PrintTable(const Table& table, Format format, std::ostream& out);

} // namespace veltrane::cli
