#include "species/model/speciation_profile.h"

#include <cmath>
#include <utility>

#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "common/model/text_file.h"

namespace veltrane::species {

namespace {

constexpr std::string_view kLetters = "ABCDEFGIJK";
constexpr std::string_view kQuestionCaption = "Confirm";

std::string cell(const Grid& grid, int row, int column)
{
    if (row < 0 || column < 0 || row >= static_cast<int>(grid.size()))
        return {};
    const auto& cells = grid[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size()))
        return {};
    return cells[static_cast<std::size_t>(column)];
}

Message question(std::string text)
{
    return { std::string(kQuestionCaption), std::move(text), Severity::Question, false, {} };
}

// " (row 2)": the remove questions name the row, since two rows may carry the
// same name or the same lg value.
std::string RowNote(int row)
{
    return " (row " + std::to_string(row) + ")";
}

// Moves the coefficients of every complex and solid from column `from` to
// column `to` and clears `from`.
void moveCoefficientColumn(SpeciationProfile& profile, int from, int to)
{
    for (auto& constant : profile.constants) {
        constant.coefficients[static_cast<std::size_t>(to)] = constant.coefficients[static_cast<std::size_t>(from)];
        constant.coefficients[static_cast<std::size_t>(from)] = 0;
    }
    for (auto& solid : profile.solids) {
        solid.coefficients[static_cast<std::size_t>(to)] = solid.coefficients[static_cast<std::size_t>(from)];
        solid.coefficients[static_cast<std::size_t>(from)] = 0;
    }
}

Equilibrium emptyEquilibrium(std::string lgText, double lg)
{
    Equilibrium e;
    e.lgText = std::move(lgText);
    e.lg = lg;
    return e;
}

// Keeps the cell where reading stopped.
Status stopAt(TableCell* where, InputTable table, int row, int column, std::string message)
{
    if (where)
        *where = { table, row, column };
    return Failure { std::move(message) };
}

// An lg value from its text, within ±kMaxLg.
Result<double> parseLg(const std::string& text)
{
    const Result<double> lg = ParseDouble(text);
    if (!lg)
        return lg;
    if (std::abs(*lg) > kMaxLg)
        return Failure { "'" + text + "' is out of range: an lg value must lie between \u2212" + PlainText(kMaxLg)
            + " and " + PlainText(kMaxLg) };
    return lg;
}

// Reads lg texts and coefficients of rows 1..count of a constants or
// solubility grid into `items`.
Status readEquilibriumRows(const Grid& grid, InputTable table, int count, int reactants,
    std::array<Equilibrium, kMaxConstants>* constants, std::array<Equilibrium, kMaxSolids>* solids, TableCell* where)
{
    for (int r = 1; r <= count; ++r) {
        Equilibrium& item
            = constants ? (*constants)[static_cast<std::size_t>(r - 1)] : (*solids)[static_cast<std::size_t>(r - 1)];
        item.lgText = cell(grid, r, 1);
        const Result<double> lg = parseLg(item.lgText);
        if (!lg)
            return stopAt(where, table, r, 1, lg.error());
        item.lg = *lg;
        for (int j = 0; j < reactants; ++j) {
            const Result<int> c = ParseCoefficient(cell(grid, r, 2 + j));
            if (!c)
                return stopAt(where, table, r, 2 + j, c.error());
            item.coefficients[static_cast<std::size_t>(j)] = *c;
        }
    }
    return Status::Ok();
}

} // namespace

Message Warning(std::string text)
{
    return Attention(std::move(text));
}

char ReactantSymbol(int index, int count)
{
    if (index == count - 1)
        return 'H';
    return index >= 0 && index < static_cast<int>(kLetters.size()) ? kLetters[static_cast<std::size_t>(index)] : '?';
}

char ConstantSymbol(int index)
{
    return static_cast<char>(97 + index);
}

char SolidSymbol(int index)
{
    return static_cast<char>('x' + index);
}

void SetPlaceholderSolid(SpeciationProfile& profile)
{
    profile.solids.fill(Equilibrium {});
    profile.solids[0] = emptyEquilibrium("1.0", 1.0);
    profile.solidCount = 1;
    profile.includeSolubility = false;
}

SpeciationProfile NewProfile()
{
    SpeciationProfile p;
    p.title = "Title";
    p.reactantCount = 2;
    p.reactants[0] = { "Ligand", 1.0, 0.001 };
    p.reactants[1] = { "hydrogen", 1.0, 0.001 };
    p.constantCount = 1;
    p.constants[0] = emptyEquilibrium("7.0", 7.0);
    p.constants[0].coefficients[0] = 1;
    p.constants[0].coefficients[1] = 1;
    SetPlaceholderSolid(p);
    BuildSpeciesNames(p);
    return p;
}

std::string SpeciesName(const SpeciationProfile& profile, const std::array<int, kMaxReactants>& coefficients)
{
    std::string name;
    for (int j = 0; j < profile.reactantCount; ++j) {
        const int c = coefficients[static_cast<std::size_t>(j)];
        if (c == 0)
            continue;
        name += ReactantSymbol(j, profile.reactantCount);
        if (c != 1)
            name += std::to_string(c);
    }
    return name;
}

void NameSpecies(SpeciationProfile& profile)
{
    for (int k = 0; k < profile.constantCount; ++k)
        profile.constants[static_cast<std::size_t>(k)].name
            = SpeciesName(profile, profile.constants[static_cast<std::size_t>(k)].coefficients);
    for (int s = 0; s < profile.solidCount; ++s)
        profile.solids[static_cast<std::size_t>(s)].name
            = SpeciesName(profile, profile.solids[static_cast<std::size_t>(s)].coefficients) + "(s)";
}

Status BuildSpeciesNames(SpeciationProfile& profile)
{
    NameSpecies(profile);
    for (int k = 0; k < profile.constantCount; ++k)
        for (int l = k + 1; l < profile.constantCount; ++l)
            if (profile.constants[static_cast<std::size_t>(k)].name
                == profile.constants[static_cast<std::size_t>(l)].name)
                return Failure { Warning("2 identical constants") };
    return Status::Ok();
}

Status ParseLgTexts(SpeciationProfile& profile)
{
    for (int k = 0; k < profile.constantCount; ++k) {
        auto& c = profile.constants[static_cast<std::size_t>(k)];
        const Result<double> lg = ParseDouble(c.lgText);
        if (!lg)
            return Failure { std::string("Lg beta of constant ") + ConstantSymbol(k) + ": " + lg.error() };
        c.lg = *lg;
    }
    for (int s = 0; s < profile.solidCount; ++s) {
        auto& e = profile.solids[static_cast<std::size_t>(s)];
        const Result<double> lg = ParseDouble(e.lgText);
        if (!lg)
            return Failure { std::string("Lg SP of solid ") + SolidSymbol(s) + ": " + lg.error() };
        e.lg = *lg;
    }
    return Status::Ok();
}

Status AddReactant(SpeciationProfile& profile)
{
    if (profile.reactantCount >= kMaxReactants)
        return Failure { Warning("Maximum of " + std::to_string(kMaxReactants) + " reactants, including hydrogen") };
    const int oldHydrogen = profile.hydrogen();
    profile.reactants[static_cast<std::size_t>(oldHydrogen + 1)]
        = profile.reactants[static_cast<std::size_t>(oldHydrogen)];
    profile.reactants[static_cast<std::size_t>(oldHydrogen)] = { "New", 1.0, 0.001 };
    moveCoefficientColumn(profile, oldHydrogen, oldHydrogen + 1);
    ++profile.reactantCount;
    NameSpecies(profile);
    return Status::Ok();
}

Status AddConstant(SpeciationProfile& profile)
{
    if (profile.constantCount >= kMaxConstants)
        return Failure { Warning("Maximum of " + std::to_string(kMaxConstants) + " constants") };
    profile.constants[static_cast<std::size_t>(profile.constantCount)] = emptyEquilibrium("1.00", 1.0);
    ++profile.constantCount;
    NameSpecies(profile);
    return Status::Ok();
}

Status AddSolubilityProduct(SpeciationProfile& profile)
{
    if (profile.solidCount >= kMaxSolids)
        return Failure { Warning("Maximum of " + std::to_string(kMaxSolids) + " solubility products") };
    profile.solids[static_cast<std::size_t>(profile.solidCount)] = emptyEquilibrium("1.00", 1.0);
    ++profile.solidCount;
    NameSpecies(profile);
    return Status::Ok();
}

Status BeginRemoveReactant(const SpeciationProfile& profile)
{
    if (profile.reactantCount <= kMinReactants)
        return Failure { Warning("You maust have at least ONE reactant in addition to H+") };
    return Status::Ok();
}

Message RemoveReactantQuestion(const SpeciationProfile& profile, int row)
{
    if (row < 1 || row >= profile.reactantCount)
        return Warning("This is not a reactant!");
    return question("Remove " + profile.reactants[static_cast<std::size_t>(row - 1)].name + RowNote(row) + "?");
}

bool RemoveReactant(SpeciationProfile& profile, int row)
{
    if (row < 1 || row >= profile.reactantCount || profile.reactantCount <= kMinReactants)
        return false;
    for (int j = row - 1; j < profile.reactantCount - 1; ++j) {
        profile.reactants[static_cast<std::size_t>(j)] = profile.reactants[static_cast<std::size_t>(j + 1)];
        moveCoefficientColumn(profile, j + 1, j);
    }
    profile.reactants[static_cast<std::size_t>(profile.reactantCount - 1)] = Reactant {};
    --profile.reactantCount;
    NameSpecies(profile);
    return true;
}

Status BeginRemoveConstant(const SpeciationProfile& profile)
{
    if (profile.constantCount <= 1)
        return Failure { Warning("You must have at least ONE constant!") };
    return Status::Ok();
}

Message RemoveConstantQuestion(const SpeciationProfile& profile, int row)
{
    if (row < 1 || row > profile.constantCount)
        return Warning("This is not a constant!");
    return question(
        "Remove Lg Beta " + profile.constants[static_cast<std::size_t>(row - 1)].lgText + RowNote(row) + "?");
}

bool RemoveConstant(SpeciationProfile& profile, int row)
{
    if (row < 1 || row > profile.constantCount || profile.constantCount <= 1)
        return false;
    for (int k = row - 1; k < profile.constantCount - 1; ++k)
        profile.constants[static_cast<std::size_t>(k)] = profile.constants[static_cast<std::size_t>(k + 1)];
    profile.constants[static_cast<std::size_t>(profile.constantCount - 1)] = Equilibrium {};
    --profile.constantCount;
    NameSpecies(profile);
    return true;
}

Status BeginRemoveSolubilityProduct(const SpeciationProfile& profile)
{
    if (profile.solidCount <= 1)
        return Failure { Warning("Click on \"Exclude solubility\" to ignore solubility products") };
    return Status::Ok();
}

Message RemoveSolubilityProductQuestion(const SpeciationProfile& profile, int row)
{
    if (row < 1 || row > profile.solidCount)
        return Warning("This is not a constant!");
    return question("Remove Lg SP " + profile.solids[static_cast<std::size_t>(row - 1)].lgText + RowNote(row) + "?");
}

bool RemoveSolubilityProduct(SpeciationProfile& profile, int row)
{
    if (row < 1 || row > profile.solidCount || profile.solidCount <= 1)
        return false;
    for (int s = row - 1; s < profile.solidCount - 1; ++s)
        profile.solids[static_cast<std::size_t>(s)] = profile.solids[static_cast<std::size_t>(s + 1)];
    profile.solids[static_cast<std::size_t>(profile.solidCount - 1)] = Equilibrium {};
    --profile.solidCount;
    NameSpecies(profile);
    return true;
}

Grid ShowTable(const SpeciationProfile& profile, InputTable table)
{
    const int n = profile.reactantCount;
    Grid grid;
    if (table == InputTable::Reactants) {
        grid.push_back({ "", "Reactant", "mmol/l" });
        for (int j = 0; j < n - 1; ++j) {
            const auto& r = profile.reactants[static_cast<std::size_t>(j)];
            grid.push_back({ std::string(1, ReactantSymbol(j, n)), r.name, FormatFixed(r.totalMmol, 11, 6) });
        }
        return grid;
    }
    const bool constants = table == InputTable::Constants;
    std::vector<std::string> header { "", constants ? "Lg beta" : "Lg SP" };
    for (int j = 0; j < n; ++j)
        header.push_back(profile.reactants[static_cast<std::size_t>(j)].name);
    grid.push_back(std::move(header));
    const int count = constants ? profile.constantCount : profile.solidCount;
    for (int k = 0; k < count; ++k) {
        const Equilibrium& e
            = constants ? profile.constants[static_cast<std::size_t>(k)] : profile.solids[static_cast<std::size_t>(k)];
        std::vector<std::string> row { std::string(1, constants ? ConstantSymbol(k) : SolidSymbol(k)), e.lgText };
        for (int j = 0; j < n; ++j)
            row.push_back(std::to_string(e.coefficients[static_cast<std::size_t>(j)]));
        grid.push_back(std::move(row));
    }
    return grid;
}

std::vector<int> TableColumnWidths(const SpeciationProfile& profile, InputTable table)
{
    if (table == InputTable::Reactants)
        return { 16, 64, 96 };
    std::vector<int> widths(static_cast<std::size_t>(profile.reactantCount + 2), 64);
    widths[0] = 16;
    return widths;
}

std::string CoefficientRangeMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is out of range: a coefficient must be a whole number from \u2212"
        + std::to_string(kMaxCoefficient) + " to " + std::to_string(kMaxCoefficient);
}

Result<int> ParseCoefficient(std::string_view text)
{
    const Result<long long> c = ParseInteger(text);
    if (!c) {
        // A whole number too long for any integer type is out of range, not malformed.
        std::string_view digits = text;
        while (!digits.empty() && digits.front() == ' ')
            digits.remove_prefix(1);
        while (!digits.empty() && digits.back() == ' ')
            digits.remove_suffix(1);
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        const bool wholeNumber = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
        return Failure { wholeNumber ? CoefficientRangeMessage(text) : c.error() };
    }
    if (*c < -kMaxCoefficient || *c > kMaxCoefficient)
        return Failure { CoefficientRangeMessage(text) };
    return static_cast<int>(*c);
}

Status ReadTable(SpeciationProfile& profile, InputTable table, const Grid& grid, TableCell* where)
{
    const int n = profile.reactantCount;
    switch (table) {
    case InputTable::Reactants:
        for (int r = 1; r < n; ++r) {
            auto& reactant = profile.reactants[static_cast<std::size_t>(r - 1)];
            reactant.name = cell(grid, r, 1);
            const std::string text = cell(grid, r, 2);
            const Result<double> total = ParseDouble(text);
            if (!total)
                return stopAt(where, table, r, 2, total.error());
            if (*total < 0.0 || *total > kMaxTotalMmol)
                return stopAt(where, table, r, 2,
                    "'" + TrimmedText(text) + "' is out of range: a total must be from 0 to " + PlainText(kMaxTotalMmol)
                        + " mmol/l");
            reactant.totalMmol = *total;
            reactant.totalMol = *total * 0.001;
        }
        profile.reactants[static_cast<std::size_t>(n - 1)].totalMol = 0.001;
        profile.reactants[static_cast<std::size_t>(n - 1)].totalMmol = 1.0;
        return Status::Ok();
    case InputTable::Constants:
        return readEquilibriumRows(grid, table, profile.constantCount, n, &profile.constants, nullptr, where);
    case InputTable::Solubility:
        return readEquilibriumRows(grid, table, profile.solidCount, n, nullptr, &profile.solids, where);
    }
    return Status::Ok();
}

std::string CellPlaceText(const SpeciationProfile& profile, const TableCell& where)
{
    const Grid header = ShowTable(profile, where.table);
    const std::string page = where.table == InputTable::Reactants ? "Reactants"
        : where.table == InputTable::Constants                    ? "Constants"
                                                                  : "Solubility Data";
    const std::string column = where.column < static_cast<int>(header[0].size())
        ? header[0][static_cast<std::size_t>(where.column)]
        : std::to_string(where.column);
    const std::string symbol
        = where.row < static_cast<int>(header.size()) ? header[static_cast<std::size_t>(where.row)][0] : std::string();
    return page + " page, row " + std::to_string(where.row) + (symbol.empty() ? "" : " (" + symbol + ")") + ", column "
        + column + ": ";
}

} // namespace veltrane::species
