#include "gradus/window/menu_bar.h"

#include <QAction>
#include <QMenuBar>

namespace veltrane::gradus {

void BuildMenuBar(QMenuBar& bar, const window::MenuTable& table, window::ProgramWindow* program)
{
    for (const window::MenuEntry& entry : table) {
        if (!entry.items.empty()) {
            Q_ASSERT(program);
            program->buildMenus(bar, { entry });
            continue;
        }
        QAction* action = bar.addAction(entry.caption);
        action->setObjectName(entry.name);
        if (!entry.shortcut.isEmpty())
            action->setShortcut(entry.shortcut);
        if (entry.enabled)
            action->setEnabled(entry.enabled());
        QObject::connect(action, &QAction::triggered, &bar, [run = entry.command] {
            if (run)
                run();
        });
    }
}

} // namespace veltrane::gradus
