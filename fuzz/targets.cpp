#include "fuzz/targets.h"

#include <cmath>

#include "brenna/model/electrolyte.h"
#include "brenna/model/electrolyte_data.h"
#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "common/model/text_file.h"
#include "electrolytes/model/els_data.h"
#include "electrolytes/model/ion_tables.h"
#include "electrolytes/model/salt_table.h"
#include "heatwise/model/calculation.h"
#include "heatwise/model/data_table.h"
#include "heatwise/model/temperature_models.h"
#include "proteon/model/acid_data.h"
#include "proteon/model/background_pk.h"
#include "proteon/model/molecule_structure.h"
#include "proteon/model/view_scheme.h"
#include "proteon/model/weak_complexation.h"
#include "species/model/database_record.h"
#include "species/model/spc_file.h"
#include "species/model/speciation_sweep.h"

namespace veltrane::fuzz {
namespace {

// A calculation on a fuzzed file reads at most this many of its entries, so
// that one input stays quick.
constexpr std::size_t kEntries = 3;

// The first non-finite value of `values`, described; empty when all are finite.
template <class Values>
std::string NonFiniteIn(std::string_view what, const Values& values)
{
    std::size_t i = 0;
    for (const auto v : values) {
        if (!std::isfinite(static_cast<double>(v)))
            return std::string(what) + " [" + std::to_string(i) + "] is " + std::to_string(static_cast<double>(v));
        ++i;
    }
    return {};
}

std::string NonFinite(std::string_view what, double value)
{
    return std::isfinite(value) ? std::string() : std::string(what) + " is " + std::to_string(value);
}

// The sweep of one point at pH 7 of an opened system: every view of a converged
// point finite.
std::string SolveOnePoint(species::SpeciationProfile& profile)
{
    species::SweepResults results;
    const species::SweepOutcome outcome = species::SolveAtPH(profile, 7.0, results);
    if (!outcome.done || results.empty() || !results.converged(0))
        return {};
    if (auto bad = NonFiniteIn("percent view", species::ViewRow(results, species::View::Percent, 0)); !bad.empty())
        return bad;
    return NonFiniteIn("concentration view", species::ViewRow(results, species::View::Actual, 0));
}

} // namespace

std::string FuzzSpcFile(std::string_view input)
{
    auto opened = species::ReadDataLines(SplitLines(input), "fuzz.spc");
    if (!opened)
        return {};
    species::SpeciationProfile profile = opened->profile;
    const std::vector<std::string> written = species::DataFileLines(profile);
    auto again = species::ReadDataLines(written, "fuzz.spc");
    if (!again)
        return "the written file is refused: " + again.error();
    species::SpeciationProfile reread = again->profile;
    if (species::DataFileLines(reread) != written)
        return "the written file reads back differently";
    return SolveOnePoint(profile);
}

std::string FuzzDatabaseRecord(std::string_view input)
{
    const auto lines = species::ClipboardRecordLines(input);
    if (!lines)
        return {};
    auto record = species::ImportDatabaseRecord(*lines);
    if (!record)
        return {};
    species::SpeciationProfile profile = record->profile;
    return SolveOnePoint(profile);
}

std::string FuzzOxygenInput(std::string_view input)
{
    const brenna::ElectrolyteData data = brenna::ElectrolyteData::Parse(input, "O2_input.txt");
    const std::vector<std::string> names = data.names();
    for (std::size_t i = 0; i < names.size() && i < kEntries; ++i) {
        const brenna::Electrolyte* entry = data.find(names[i]);
        if (!entry || !entry->error.empty())
            continue;
        brenna::ElectrolyteInputs in;
        in.name = names[i];
        in.points = "5";
        brenna::SelectElectrolyte(data, in);
        const auto rows = brenna::CalculateElectrolyte(data, in);
        if (auto bad = NonFiniteIn(names[i] + " solubility", rows.value); !bad.empty())
            return bad;
        if (auto bad = NonFiniteIn(names[i] + " ratio", rows.second); !bad.empty())
            return bad;
    }
    return {};
}

std::string FuzzAcidInput(std::string_view input)
{
    const proteon::AcidData data = proteon::AcidData::FromRaw(input);
    const std::vector<std::string> molalities = { "0.1", "0.5", "1" };
    const std::vector<std::string> temperatures = data.temperatures();
    for (std::size_t t = 0; t < temperatures.size() && t < kEntries; ++t) {
        const std::vector<std::string> acids = data.acidsAt(temperatures[t]);
        for (std::size_t a = 0; a < acids.size() && a < kEntries; ++a) {
            const std::vector<std::string> backgrounds = data.backgroundsOf(temperatures[t], acids[a]);
            if (backgrounds.empty())
                continue;
            const auto table
                = proteon::BackgroundPkSweep(data, temperatures[t], acids[a], backgrounds.front(), molalities);
            if (!table)
                continue;
            for (const proteon::BackgroundPkRow& row : table->rows) {
                if (auto bad = NonFinite(acids[a] + " pKm", row.pk.pKm); !bad.empty())
                    return bad;
                if (auto bad = NonFinite(acids[a] + " pKc", row.pk.pKc); !bad.empty())
                    return bad;
            }
        }
    }
    const std::vector<std::string> weak = data.weakAcids();
    for (std::size_t a = 0; a < weak.size() && a < kEntries; ++a) {
        const auto constants = proteon::WeakAcidOverallConstants(data, weak[a]);
        if (constants)
            if (auto bad = NonFiniteIn(weak[a] + " lg beta", *constants); !bad.empty())
                return bad;
    }
    return {};
}

std::string FuzzElsInput(std::string_view input)
{
    const electrolytes::ElsData data = electrolytes::ElsDataFromText(input);
    const std::vector<std::string> salts = electrolytes::LoadSaltList(data);
    for (std::size_t i = 0; i < salts.size() && i < kEntries; ++i) {
        const auto salt = electrolytes::SelectSalt(data, salts[i]);
        if (!salt)
            continue;
        for (const auto model : { electrolytes::SaltModel::Pitzer, electrolytes::SaltModel::LinTsengLee }) {
            const electrolytes::SaltTable table = electrolytes::CalculateTable(*salt, model, { "0", "1" }, 5);
            for (const electrolytes::SaltTableRow& row : table.rows) {
                for (const double v : { row.gamma, row.lgGamma, row.phi, row.waterActivity })
                    if (auto bad = NonFinite(salts[i] + " salt table", v); !bad.empty())
                        return bad;
            }
        }
    }
    const std::vector<std::string> backgrounds = electrolytes::LoadBackgroundList(data);
    for (std::size_t b = 0; b < backgrounds.size() && b < kEntries; ++b) {
        const auto ions = electrolytes::SelectBackground(data, backgrounds[b]);
        if (!ions)
            continue;
        for (std::size_t i = 0; i < ions->size() && i < kEntries; ++i) {
            const auto ion = electrolytes::SelectIon(data, backgrounds[b], (*ions)[i].name);
            if (!ion)
                continue;
            const electrolytes::IonTable table = electrolytes::CalculateIonTable(*ion, std::nullopt, { "0", "1" }, 5);
            for (const electrolytes::IonTableRow& row : table.rows)
                for (const double v : { row.gamma, row.lgGamma })
                    if (auto bad = NonFinite(ion->name + " ion table", v); !bad.empty())
                        return bad;
        }
    }
    return {};
}

std::string FuzzMoleculeStructure(std::string_view input)
{
    const auto structure = proteon::ParseMoleculeStructure(input);
    if (!structure)
        return {};
    for (const proteon::Atom& atom : structure->atoms) {
        if (!proteon::Element(atom.element))
            return "atom " + std::to_string(atom.number) + " has element " + std::to_string(atom.element);
        for (const float v : { atom.x, atom.y, atom.z })
            if (auto bad = NonFinite("atom " + std::to_string(atom.number) + " coordinate", v); !bad.empty())
                return bad;
    }
    for (const proteon::Bond& bond : structure->bonds)
        for (const float v : { bond.x1, bond.y1, bond.z1, bond.x2, bond.y2, bond.z2 })
            if (auto bad = NonFinite("bond coordinate", v); !bad.empty())
                return bad;
    return {};
}

std::string FuzzLgKData(std::string_view input)
{
    const auto read = heatwise::ReadDataText(input, "data.txt");
    if (!read)
        return {};
    const auto& table = read->table;
    for (int row = 1; row <= table.n; ++row)
        for (const int column : { heatwise::kColT, heatwise::kColLgK, heatwise::kColSigma })
            if (auto bad = NonFinite("stored point " + std::to_string(row), table.at(row, column)); !bad.empty())
                return bad;
    // One equation chosen by the input's length, so that the corpus reaches them all.
    const auto model = static_cast<heatwise::Model>(input.size() % heatwise::kModelCount);
    heatwise::Calculation calc;
    calc.table = table;
    calc.counter.setFitLimit(3000);
    const heatwise::Outcome outcome = heatwise::RunModel(model, calc);
    if (outcome != heatwise::Outcome::Completed)
        return {};
    for (const auto& value : calc.results.values)
        if (value)
            if (auto bad = NonFinite("fit result", *value); !bad.empty())
                return bad;
    return {};
}

std::string FuzzSchemeIni(std::string_view input)
{
    const proteon::TView view = proteon::SchemeFromIni(input);
    for (const auto& element : view.elements) {
        for (const float v : element.ambient)
            if (auto bad = NonFinite("element ambient", v); !bad.empty())
                return bad;
        if (auto bad = NonFinite("shininess", element.shininess); !bad.empty())
            return bad;
    }
    for (const auto& light : view.lights)
        if (auto bad = NonFiniteIn("light position", light.position); !bad.empty())
            return bad;
    const std::string written = proteon::SchemeToIni(view);
    if (proteon::SchemeToIni(proteon::SchemeFromIni(written)) != written)
        return "the written scheme reads back differently";
    return {};
}

std::string FuzzNumber(std::string_view input)
{
    const auto value = ParseDouble(input);
    if (value) {
        if (auto bad = NonFinite("read number", *value); !bad.empty())
            return bad;
        const std::string written = GeneralText(*value);
        const auto again = ParseDouble(written);
        if (!again)
            return "the written number " + written + " is refused";
        if (GeneralText(*again) != written)
            return "the written number " + written + " reads back as " + GeneralText(*again);
    }
    const auto whole = ParseInteger(input);
    if (whole) {
        const auto again = ParseInteger(std::to_string(*whole));
        if (!again || *again != *whole)
            return "the whole number " + std::to_string(*whole) + " reads back differently";
    }
    return {};
}

const std::vector<NamedTarget>& Targets()
{
    static const std::vector<NamedTarget> kTargets = {
        { "spc", FuzzSpcFile },
        { "database_record", FuzzDatabaseRecord },
        { "o2_input", FuzzOxygenInput },
        { "ab_input", FuzzAcidInput },
        { "els_input", FuzzElsInput },
        { "xyz", FuzzMoleculeStructure },
        { "lgk_data", FuzzLgKData },
        { "scheme_ini", FuzzSchemeIni },
        { "number", FuzzNumber },
    };
    return kTargets;
}

} // namespace veltrane::fuzz
