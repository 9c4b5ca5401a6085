#include "common/model/message.h"

#include <cstdio>

namespace veltrane {

bool Stopped(const Messages& messages)
{
    for (const auto& m : messages)
        if (m.stops)
            return true;
    return false;
}

std::string PlainLines(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A pair of different break characters is one break.
            if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c)
                ++i;
            out += '\n';
        } else if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

std::string VisibleText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

std::string PlainText(const Message& message)
{
    std::string out;
    const Place& w = message.where;
    if (!w.file.empty())
        out += w.file;
    if (w.line > 0)
        out += (out.empty() ? "line " : ", line ") + std::to_string(w.line);
    if (!w.field.empty())
        out += (out.empty() ? "" : ", ") + w.field;
    if (!out.empty())
        out += ": ";
    out += PlainLines(message.text);
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

} // namespace veltrane
