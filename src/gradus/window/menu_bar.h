#pragma once
// The menu bars of the titration windows, written as tables: most of their
// commands sit straight on the bar, beside a few menus.

#include "common/window/program_window.h"

class QMenuBar;

namespace veltrane::gradus {

//! Builds the entries of `table` on `bar`, in order: an entry with items is a
//! menu, built by `program` (which must then be given); an entry without
//! items is a command on the bar itself, its action named as the entry.
void BuildMenuBar(QMenuBar& bar, const window::MenuTable& table, window::ProgramWindow* program = nullptr);

} // namespace veltrane::gradus
