#pragma once
// What a calculation or a reader has to tell the user, in one form for every
// program: the window shows it in a message box (common/window/messages.h), the
// command-line tool writes it to standard error (cli/cli_support.h).

#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

enum class Severity { Information, Warning, Error, Question };

//! Where a message points: a file, a line of it (1-based, 0: none) and a cell
//! or field. All empty: the message is about the calculation as a whole.
struct Place {
    std::string file;
    int line = 0;
    std::string field;

    bool empty() const { return file.empty() && line == 0 && field.empty(); }
};

struct Message {
    std::string caption; //!< the box's title: "ATTENTION!", "Error:", …
    std::string text; //!< line breaks as the program's own text has them (CR LF inside)
    Severity severity = Severity::Warning;
    bool stops = false; //!< true when the calculation ended at this message
    Place where;
};

using Messages = std::vector<Message>;

inline constexpr const char* kAttentionCaption = "ATTENTION!";
inline constexpr const char* kAttentionMixedCaption = "Attention!";
inline constexpr const char* kErrorCaption = "Error:";

//! A warning box; `stops` says whether the calculation ended with it.
inline Message Attention(std::string text, bool stops = false, std::string caption = kAttentionCaption)
{
    return { std::move(caption), std::move(text), Severity::Warning, stops, {} };
}

//! An error box ("Error:"), the calculation ended or not as `stops` says.
inline Message ErrorMessage(std::string text, bool stops = true, std::string caption = kErrorCaption)
{
    return { std::move(caption), std::move(text), Severity::Error, stops, {} };
}

inline Message Information(std::string text, std::string caption)
{
    return { std::move(caption), std::move(text), Severity::Information, false, {} };
}

//! True when one of the messages ended the calculation.
bool Stopped(const Messages& messages);

//! The text with every line break (CR LF, LF CR, CR, LF) as one LF, and other
//! control characters written as visible escapes ("\x00"); tabs stay.
std::string PlainLines(std::string_view text);

//! A text of a file as a message quotes it: every control character, line
//! breaks and tabs included, written as a visible escape ("\x00", "\x0d").
std::string VisibleText(std::string_view text);

//! The message as plain text for a terminal or a log: the place first where it
//! has one ("O2_input.txt, line 12, molar mass: …"), then the text by
//! `PlainLines`. No trailing line break.
std::string PlainText(const Message& message);

} // namespace veltrane
