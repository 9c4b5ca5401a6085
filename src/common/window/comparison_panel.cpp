#include "common/window/comparison_panel.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "common/window/option_lists.h"
#include "common/window/tab_controls.h"
#include "common/window/widgets.h"

namespace veltrane::window {

ComparisonPanel::ComparisonPanel(const ComparisonPanelSetup& setup, QWidget* parent)
    : QGroupBox(setup.title, parent)
{
    setObjectName(setup.name);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    int row = 0;
    if (setup.search) {
        m_search = MakeLineEdit("ed_search" + setup.suffix, setup.searchText, this);
        QPushButton* next = MakeButton("bb_next" + setup.suffix, "Next", this);
        grid->addWidget(m_search, row, 0);
        grid->addWidget(next, row++, 1);
        connect(next, &QPushButton::clicked, this, [this] { searchNext(); });
        connect(m_search, &QLineEdit::textChanged, this, [this] { search(0); });
    }
    m_list = new TickList(setup.listName, setup.limit, this);
    m_list->setMinimumHeight(setup.listHeight);
    grid->addWidget(m_list, row++, 0, 1, 2);
    m_compareButton = MakeButton("bb_compare" + setup.suffix, "Compare", this);
    QPushButton* close = MakeButton("bb_close" + setup.suffix, "Close", this);
    grid->addWidget(m_compareButton, row, 0);
    if (setup.clearTicks) {
        QPushButton* clear = MakeButton("bb_clearticks" + setup.suffix, "Clear ticks", this);
        grid->addWidget(clear, row++, 1);
        grid->addWidget(close, row, 0, 1, 2);
        connect(clear, &QPushButton::clicked, m_list, &TickList::clearTicks);
    } else {
        grid->addWidget(close, row, 1);
    }
    m_compareButton->setEnabled(false);
    connect(m_list, &TickList::ticksChanged, this, [this](int count) { m_compareButton->setEnabled(count >= 1); });
    connect(m_compareButton, &QPushButton::clicked, this, [this] {
        if (m_compare)
            m_compare();
    });
    connect(close, &QPushButton::clicked, this, [this] { closePanel(); });
    hide();
}

void ComparisonPanel::setItems(const QStringList& items)
{
    m_list->setItems(items);
    m_compareButton->setEnabled(false);
}

QStringList ComparisonPanel::tickedTexts() const
{
    return m_list->tickedTexts();
}

void ComparisonPanel::openPanel()
{
    show();
    search(0);
    ScrollIntoView(this);
}

void ComparisonPanel::closePanel()
{
    hide();
    if (m_closed)
        m_closed();
}

void ComparisonPanel::search(int from)
{
    if (m_search)
        m_list->findAndSelect(m_search->text(), from);
}

void ComparisonPanel::searchNext()
{
    if (!m_search)
        return;
    if (m_list->findAndSelect(m_search->text(), m_list->currentRow() + 1) < 0)
        m_list->findAndSelect(m_search->text(), 0);
}

} // namespace veltrane::window
