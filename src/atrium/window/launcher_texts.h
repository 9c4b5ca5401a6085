#pragma once
// The texts of the launcher: the description of each program, the title
// block and the contributors.

#include <QString>
#include <QStringList>
#include <string>

namespace veltrane::atrium {

//! The lines of the description memo named `memo` (SITMemo, ElectrolytesMemo, ...); empty for another name.
QStringList DescriptionLines(const std::string& memo);

//! The project title, in three lines.
QStringList ProjectTitleLines();
//! The lines under the title: what the suite is and who designed it.
QStringList DesignerLines();
//! The text of the About panel's memo.
QString ContributorsText();

} // namespace veltrane::atrium
