// The tool's option parser and JSON writer: each is some 100 000 lines once
// preprocessed, and most files of the tool include them.
#pragma once

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
