#include "proteon/model/molecule_structure.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "common/model/text_file.h"

namespace veltrane::proteon {
namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e';
}

class Reader {
public:
    explicit Reader(std::string_view text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_text.size() - m_pos < 5; }

    std::optional<double> number()
    {
        skip();
        const std::size_t start = m_pos;
        m_last = start;
        while (m_pos < m_text.size() && isNumberChar(m_text[m_pos]))
            ++m_pos;
        if (m_pos == start)
            return std::nullopt;
        const auto v = ParseDouble(m_text.substr(start, m_pos - start));
        if (!v || !std::isfinite(*v))
            return std::nullopt;
        return *v;
    }

    std::optional<char> letter()
    {
        skip();
        if (m_pos >= m_text.size())
            return std::nullopt;
        return m_text[m_pos++];
    }

    //! The line (from 1) of the last number read; CR LF, LF and CR end a line.
    int lastLine() const
    {
        int line = 1;
        for (std::size_t i = 0; i < m_last && i < m_text.size(); ++i)
            if (m_text[i] == '\n' || (m_text[i] == '\r' && (i + 1 >= m_text.size() || m_text[i + 1] != '\n')))
                ++line;
        return line;
    }

private:
    void skip()
    {
        while (m_pos < m_text.size() && isSeparator(m_text[m_pos]))
            ++m_pos;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_last = 0;
};

// Whether a coordinate keeps its value as a float.
bool fitsFloat(double v)
{
    return std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

std::optional<int> rounded(std::optional<double> v)
{
    if (!v || std::fabs(*v) > 1e9)
        return std::nullopt;
    return static_cast<int>(std::lround(*v));
}

} // namespace

Result<MoleculeStructure> ParseMoleculeStructure(std::string_view original, std::string_view fileName)
{
    std::string text(original);
    std::transform(
        text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t split = text.find("bonds");
    if (split == std::string::npos)
        return Failure { std::string(fileName) + ": The structure has no \"bonds\" line." };

    MoleculeStructure out;
    Reader atoms(std::string_view(text).substr(0, split));
    while (!atoms.atEnd()) {
        const auto e = rounded(atoms.number());
        const int line = atoms.lastLine();
        const auto x = atoms.number();
        const auto y = atoms.number();
        const auto z = atoms.number();
        if (!e || !x || !y || !z)
            break;
        const std::string at = std::string(fileName) + ", line " + std::to_string(line) + ", ";
        if (!Element(*e))
            return Failure { at + "element: " + std::to_string(*e) + " is not an element number from 1 to "
                + std::to_string(kElementCount) };
        const char* axes[3] = { "x", "y", "z" };
        const double coordinates[3] = { *x, *y, *z };
        for (int k = 0; k < 3; ++k)
            if (!fitsFloat(coordinates[k]))
                return Failure { at + axes[k] + ": " + GeneralText(coordinates[k])
                    + " is outside the range of a stored coordinate (-3.4E38 to 3.4E38)" };
        Atom atom;
        atom.number = static_cast<int>(out.atoms.size()) + 1;
        atom.x = static_cast<float>(*x);
        atom.y = static_cast<float>(*y);
        atom.z = static_cast<float>(*z);
        atom.element = *e;
        out.atoms.push_back(atom);
    }

    Reader bonds(std::string_view(text).substr(split + 5));
    const int count = static_cast<int>(out.atoms.size());
    while (!bonds.atEnd()) {
        const auto i = rounded(bonds.number());
        const auto j = rounded(bonds.number());
        const auto t = bonds.letter();
        if (!i || !j || !t || *i < 1 || *i > count || *j < 1 || *j > count)
            break;
        Bond bond;
        switch (*t) {
        case 's':
            bond.type = BondType::Single;
            break;
        case 'd':
            bond.type = BondType::Double;
            break;
        case 't':
            bond.type = BondType::Triple;
            break;
        case 'a':
            bond.type = BondType::Aromatic;
            break;
        case 'h':
            bond.type = BondType::Hydrogen;
            break;
        default:
            return out; // an unknown letter ends the bond list
        }
        const Atom& a = out.atoms[static_cast<std::size_t>(*i - 1)];
        const Atom& b = out.atoms[static_cast<std::size_t>(*j - 1)];
        bond.x1 = a.x, bond.y1 = a.y, bond.z1 = a.z;
        bond.x2 = b.x, bond.y2 = b.y, bond.z2 = b.z;
        bond.first = *i;
        bond.second = *j;
        out.bonds.push_back(bond);
    }
    return out;
}

Result<MoleculeStructure> LoadMoleculeStructure(const std::filesystem::path& file)
{
    const auto text = ReadTextFile(file);
    if (!text)
        return Failure { text.error() };
    return ParseMoleculeStructure(*text, file.filename().string());
}

std::filesystem::path MoleculeFilePath(const std::filesystem::path& folder, std::string_view acid)
{
    return folder / "Acids" / (std::string(acid) + ".xyz");
}

std::optional<ElementInfo> Element(int n)
{
    static constexpr std::array<ElementInfo, kElementCount> kTable = { {
        { 1, "H", 14460417, 0.22 },
        { 2, "He", 3109131, 0.20 },
        { 3, "Li", 13127656, 0.28 },
        { 4, "Be", 15376038, 0.27 },
        { 5, "B", 11740351, 0.31 },
        { 6, "C", 55255, 0.30 },
        { 7, "N", 8397491, 0.28 },
        { 8, "O", 4210943, 0.25 },
        { 9, "F", 8236490, 0.24 },
        { 10, "Ne", 16138904, 0.23 },
        { 11, "Na", 5578899, 0.37 },
        { 12, "Mg", 6852289, 0.36 },
        { 13, "Al", 7397045, 0.39 },
        { 14, "Si", 9109910, 0.38 },
        { 15, "P", 1503630, 0.37 },
        { 16, "S", 38807, 0.36 },
        { 17, "Cl", 10863753, 0.35 },
        { 18, "Ar", 3467572, 0.34 },
        { 19, "K", 12918032, 0.38 },
        { 20, "Ca", 0, 0.00 },
        { 21, "Sc", 1, 0.10 },
        { 22, "Ti", 2, 0.20 },
        { 23, "V", 3, 0.30 },
        { 24, "Cr", 4, 0.40 },
        { 25, "Mn", 5, 0.50 },
        { 26, "Fe", 6, 0.60 },
        { 27, "Co", 7, 0.70 },
        { 28, "Ni", 8, 0.80 },
        { 29, "Cu", 9, 0.90 },
        { 30, "Zn", 10, 0.00 },
        { 31, "Ga", 11, 0.10 },
        { 32, "Ge", 12, 0.20 },
        { 33, "As", 13, 0.30 },
        { 34, "Se", 14, 0.40 },
        { 35, "Br", 11186841, 0.35 },
        { 36, "Kr", 16, 0.10 },
        { 37, "Rb", 7, 0.10 },
        { 38, "Sr", 8, 0.10 },
        { 39, "Y", 9, 0.10 },
        { 40, "Zr", 10, 0.00 },
        { 41, "Nb", 1, 0.10 },
        { 42, "Mo", 2, 0.20 },
        { 43, "Tc", 3, 0.30 },
        { 44, "Ru", 4, 0.40 },
        { 45, "Rh", 5, 0.50 },
        { 46, "Pd", 6, 0.60 },
        { 47, "Ag", 7, 0.70 },
        { 48, "Cd", 8, 0.80 },
        { 49, "In", 9, 0.90 },
        { 50, "Sn", 10, 0.00 },
        { 51, "Sb", 11, 0.10 },
        { 52, "Te", 12, 0.20 },
        { 53, "I", 12180070, 0.36 },
    } };
    if (n < 1 || n > kElementCount)
        return std::nullopt;
    return kTable[static_cast<std::size_t>(n - 1)];
}

} // namespace veltrane::proteon
