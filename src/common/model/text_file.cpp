#include "common/model/text_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace veltrane {

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        int follow = 0;
        if (c < 0x80)
            follow = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            follow = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            follow = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            follow = 3;
        else
            return false;
        if (i + static_cast<std::size_t>(follow) >= bytes.size() && follow > 0)
            return false;
        for (int k = 1; k <= follow; ++k) {
            const auto d = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80)
                return false;
        }
        i += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    // 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes.
    static const char16_t kHigh[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
        0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
        0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        char16_t u = c;
        if (c >= 0x80 && c <= 0x9F)
            u = kHigh[c - 0x80] ? kHigh[c - 0x80] : u'?';
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

Result<std::string> ReadTextFile(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return Failure { file.filename().string() + " was not found (looked for " + file.string() + ")." };
    if (std::filesystem::is_directory(file, ec))
        return Failure { file.string() + " is a folder, not a file." };
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Failure { file.filename().string() + " could not be opened: " + std::strerror(errno) + "." };
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return Failure { file.filename().string() + " could not be read." };
    std::string bytes = std::move(buffer).str();
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    if (!IsValidUtf8(bytes))
        bytes = Windows1252ToUtf8(bytes);
    return bytes;
}

Status WriteTextFileAtomic(const std::filesystem::path& file, std::string_view contents)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // A symbolic link is written through: its target gets the new contents and
    // the link stays.
    fs::path target = file;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        if (hops == 40)
            return Failure { "Cannot write " + file.string() + ": too many symbolic links." };
        const fs::path link = fs::read_symlink(target, ec);
        if (ec)
            return Failure { "Cannot write " + file.string() + ": " + ec.message() + "." };
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    const fs::file_status status = fs::status(target, ec);
    const bool replacing = fs::exists(status);
    if (replacing && fs::is_directory(status))
        return Failure { "Cannot write " + file.string() + ": it is a folder." };
    if (replacing && !fs::is_regular_file(status))
        return Failure { "Cannot write " + file.string() + ": it is not a regular file (a device, pipe or socket)." };

    std::random_device rd;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const fs::path temp = folder / ("." + target.filename().string() + "." + std::to_string(rd()) + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return Failure { "Cannot write " + file.string() + ": " + std::strerror(errno) + "." };
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignore;
            fs::remove(temp, ignore);
            return Failure { "Cannot write " + file.string() + ": the disk refused the data." };
        }
    }
    // The replaced file's permissions stay (a read-only file stays read-only).
    ec.clear();
    if (replacing)
        fs::permissions(temp, status.permissions(), fs::perm_options::replace, ec);
    if (!ec)
        fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(temp, ignore);
        return Failure { "Cannot write " + file.string() + ": " + ec.message() + "." };
    }
    return Status::Ok();
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

std::string TrimmedText(std::string_view text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ')
        --e;
    return std::string(text.substr(b, e - b));
}

} // namespace veltrane
