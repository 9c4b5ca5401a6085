#pragma once
// Molecule structure files "Acids/<name>.xyz": atoms (atomic number, x, y, z)
// before the word "bonds", bonds (atom, atom, type letter) after it; and the
// element table of the molecule views.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/result.h"

namespace veltrane::proteon {

struct Atom {
    int number = 0; // 1-based, in file order
    float x = 0.f, y = 0.f, z = 0.f;
    int element = 0; // atomic number
};
using TAtoms = std::vector<Atom>;

enum class BondType : std::uint8_t { Single = 1, Double = 2, Triple = 3, Aromatic = 4, Hydrogen = 5 };

struct Bond {
    float x1 = 0.f, y1 = 0.f, z1 = 0.f; // coordinates of the first atom
    float x2 = 0.f, y2 = 0.f, z2 = 0.f; // of the second atom
    int first = 0, second = 0; // atom numbers
    BondType type = BondType::Single;
};
using TBonds = std::vector<Bond>;

struct MoleculeStructure {
    TAtoms atoms;
    TBonds bonds;
};

//! Reads a structure text (letters compared in lower case). Records are read
//! until fewer than five characters remain or a record cannot be read; that
//! record is dropped and the ones before it kept. A bond that names an atom not
//! in the list cannot be read. Fails when the word "bonds" is missing, and on an
//! atom whose element number is not 1–53 or whose coordinate is beyond the float
//! range, naming `fileName`, the line and the field.
Result<MoleculeStructure> ParseMoleculeStructure(std::string_view text, std::string_view fileName = "structure");

//! Reads a structure file; fails naming the file when it cannot be read.
Result<MoleculeStructure> LoadMoleculeStructure(const std::filesystem::path& file);

//! The path of an acid's structure file below a folder: <folder>/Acids/<name>.xyz.
std::filesystem::path MoleculeFilePath(const std::filesystem::path& folder, std::string_view acid);

struct ElementInfo {
    int number;
    std::string_view symbol;
    int colour; // default colour, R + 256·G + 65536·B
    double radius; // sphere radius in model units
};

inline constexpr int kElementCount = 53;
//! Element 1..53; empty for any other number.
std::optional<ElementInfo> Element(int atomicNumber);

} // namespace veltrane::proteon
