#pragma once
// Runs the built veltrane tool as a user's script would and keeps what it
// printed on standard output and on standard error apart. A test target that
// uses it defines VELTRANE_CLI_PATH.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace veltrane::test {

struct Outcome {
    int status = -1; // exit status; -1 when the tool did not exit normally
    std::string out; // standard output
    std::string err; // standard error, byte for byte
};

//! Runs `veltrane ARGUMENTS` through the shell; standard error goes to a
//! temporary file that is read back and removed.
inline Outcome runVeltrane(const std::string& arguments)
{
    Outcome run;
    const char* tmp = std::getenv("TMPDIR");
    std::string errPath = std::string(tmp && *tmp ? tmp : "/tmp") + "/veltrane_stderr_XXXXXX";
    const int fd = mkstemp(errPath.data());
    if (fd < 0)
        return run;
    close(fd);
    const std::string command = std::string(VELTRANE_CLI_PATH) + " " + arguments + " 2>'" + errPath + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe) {
        std::array<char, 4096> buffer {};
        std::size_t n = 0;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            run.out.append(buffer.data(), n);
        const int raw = pclose(pipe);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::ifstream err(errPath, std::ios::binary);
    std::ostringstream text;
    text << err.rdbuf();
    run.err = text.str();
    std::remove(errPath.c_str());
    return run;
}

inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

} // namespace veltrane::test
