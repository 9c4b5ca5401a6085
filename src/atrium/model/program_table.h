#pragma once
// The launcher's program table: which programs the suite holds, under which
// group, button and menu item, as which executable and in which working
// folder; and where a program's executable is looked for.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace veltrane::atrium {

enum class ProgramGroup { IonicStrength, Temperature, Gases, StabilityConstants };

//! The caption of a group panel ("Ionic Strength Changes", ...).
std::string GroupCaption(ProgramGroup group);

struct SuiteProgram {
    //! Stem of the object names of the program's buttons and menu item.
    std::string key;
    ProgramGroup group;
    //! Caption of the start button.
    std::string button;
    //! Text of the item under "&Programs     ".
    std::string menuItem;
    //! The executable, relative to the working folder.
    std::string file;
    //! The working folder, relative to the launcher's start folder.
    std::string folder;
    //! Name of the description memo.
    std::string memo;
    //! Text of the item of the Help menu; empty for a program the suite does not ship.
    std::string helpItem;
    //! A program outside the suite, whose file and folder are settings.
    bool outside = false;
};

//! The programs in the order of their buttons, group by group.
const std::vector<SuiteProgram>& ProgramTable();
//! The program of `key`; nullptr for an unknown key.
const SuiteProgram* FindSuiteProgram(const std::string& key);
//! The keys in the order of the "&Programs     " menu.
std::vector<std::string> ProgramMenuOrder();

//! An executable and the working folder it is started in.
struct ProgramPlace {
    std::filesystem::path program;
    std::filesystem::path folder;
};

//! The places `program` is looked for, in order: <start>/<folder>/<file>,
//! then <suite>/<folder>/<file> when the suite folder (the folder above the
//! launcher's own) is another folder. An absolute folder or file is taken as
//! it is.
std::vector<ProgramPlace> PlacesOf(
    const SuiteProgram& program, const std::filesystem::path& startFolder, const std::filesystem::path& suiteFolder);

//! The first place that holds an executable file; none when no place does.
std::optional<ProgramPlace> FirstPresent(const std::vector<ProgramPlace>& places);

} // namespace veltrane::atrium
