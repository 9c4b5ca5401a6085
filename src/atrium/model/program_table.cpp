#include "atrium/model/program_table.h"

#include <algorithm>
#include <system_error>

namespace veltrane::atrium {

namespace fs = std::filesystem;

std::string GroupCaption(ProgramGroup group)
{
    switch (group) {
    case ProgramGroup::IonicStrength:
        return "Ionic Strength Changes";
    case ProgramGroup::Temperature:
        return "Temperature Changes";
    case ProgramGroup::Gases:
        return "Natural Gases Solubility";
    case ProgramGroup::StabilityConstants:
        return "Using Stability Constants";
    }
    return {};
}

const std::vector<SuiteProgram>& ProgramTable()
{
    // The titration simulator runs in the speciation program's folder.
    static const std::vector<SuiteProgram> table {
        { "SIT", ProgramGroup::IonicStrength, "SIT", "SIT", "", "", "SITMemo", "", true },
        { "Electrolytes", ProgramGroup::IonicStrength, "Electrolytes", "Electrolytes", "Electrolytes", "Electrolytes",
            "ElectrolytesMemo", "Electrolytes" },
        { "Proteon", ProgramGroup::IonicStrength, "Proteon", "Proteon", "Proteon", "Proteon", "AcidBaseMemo",
            "Acid-Base" },
        { "Heatwise", ProgramGroup::Temperature, "Heatwise", "Heatwise", "Heatwise", "Heatwise", "TempMemo",
            "Temp.effects" },
        { "Brenna", ProgramGroup::Gases, "Brenna", "Brenna", "Brenna", "Brenna", "O2SolubilityMemo", "O2 Solub." },
        { "Welkin", ProgramGroup::Gases, "Other gases", "Other gases", "Welkin", "Welkin", "GasesMemo", "Other gases" },
        { "Species", ProgramGroup::StabilityConstants, "Speciation", "Species", "species", "Species", "SpeciesMemo",
            "Species" },
        { "MLTitn", ProgramGroup::StabilityConstants, "Titn.Simul.", "MLTitn", "Gradus", "Species", "MLTitnMemo",
            "MLTitn" },
    };
    return table;
}

const SuiteProgram* FindSuiteProgram(const std::string& key)
{
    const auto& table = ProgramTable();
    const auto it = std::find_if(table.begin(), table.end(), [&](const SuiteProgram& p) { return p.key == key; });
    return it == table.end() ? nullptr : &*it;
}

std::vector<std::string> ProgramMenuOrder()
{
    return { "SIT", "Electrolytes", "Proteon", "Heatwise", "Brenna", "Species", "MLTitn", "Welkin" };
}

std::vector<ProgramPlace> PlacesOf(
    const SuiteProgram& program, const fs::path& startFolder, const fs::path& suiteFolder)
{
    std::vector<ProgramPlace> places;
    const auto add = [&](const fs::path& base) {
        const fs::path folder = (base / program.folder).lexically_normal();
        ProgramPlace place { (folder / program.file).lexically_normal(), folder };
        const bool known = std::any_of(
            places.begin(), places.end(), [&](const ProgramPlace& p) { return p.program == place.program; });
        if (!known)
            places.push_back(std::move(place));
    };
    add(startFolder);
    add(suiteFolder);
    return places;
}

std::optional<ProgramPlace> FirstPresent(const std::vector<ProgramPlace>& places)
{
    constexpr auto kExecutable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    for (const ProgramPlace& place : places) {
        std::error_code error;
        const fs::file_status status = fs::status(place.program, error);
        if (!error && fs::is_regular_file(status) && (status.permissions() & kExecutable) != fs::perms::none)
            return place;
    }
    return std::nullopt;
}

} // namespace veltrane::atrium
