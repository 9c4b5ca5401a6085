// The calculation choices of the speciation main window and the set-up panels
// of its sweeps: the pH (or pX) range, the reactant varied as pX, the range of
// a reactant's total concentration, and the number of points.

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/window/messages.h"
#include "common/window/number_field.h"
#include "common/window/option_lists.h"
#include "common/window/widgets.h"
#include "species/window/species_main.h"
#include "species/window/species_main_texts.h"

namespace veltrane::species {

using namespace veltrane::window;

namespace {

const char* const kPHRange = "pH range from pH                         to pH";
const char* const kPXRange = "pX range from pX                         to pX";
const char* const kRecalculate = "Remember to recalculate before displaying graphs";
const char* const kOnlyWithTwo = "only useable with 2 or more reactants in addition to hydrogen";

QString rangeText(double value)
{
    return QString::number(value, 'f', 1);
}

// The value of a range list nearest to `value`.
void selectNearest(QComboBox& list, double value)
{
    int best = 0;
    double distance = 1e300;
    for (int i = 0; i < list.count(); ++i) {
        const double d = std::abs(list.itemText(i).toDouble() - value);
        if (d < distance) {
            distance = d;
            best = i;
        }
    }
    list.setCurrentIndex(best);
}

// The pH at which a reactant is varied as pX: a pH of water.
const NumberRule kFixedPHRule { .label = "at pH", .min = 0.0, .max = 14.0 };
// The pH of a total-concentration sweep: its range is the sweep's own check,
// with its own message.
const NumberRule kTotalPHRule { .label = "Enter pH" };

} // namespace

QWidget* TSpMain::buildChoices()
{
    auto* box = MakeGroup("Calculate", this, "CalcChoices");
    m_calcPH = MakeButton("CalcpH", "pH", box);
    connect(m_calcPH, &QPushButton::clicked, this, &TSpMain::CalcpHClick);
    m_pXBtn = MakeButton("pXBtn", "pX", box);
    connect(m_pXBtn, &QPushButton::clicked, this, &TSpMain::pXBtnClick);
    m_calcReact = MakeButton("CalcReact", "Reactant conc.", box);
    connect(m_calcReact, &QPushButton::clicked, this, &TSpMain::CalcReactClick);
    m_showGraphs = MakeButton("ShowGraphs", "Display &Graphs", box);
    connect(m_showGraphs, &QPushButton::clicked, this, &TSpMain::ShowGraphsClick);
    m_showGraphs->hide();
    m_addndata = MakeButton("Addndata", "Show &Additional data", box);
    connect(m_addndata, &QPushButton::clicked, this, &TSpMain::AddndataClick);
    m_addndata->hide();
    auto* row = new QHBoxLayout;
    row->addWidget(m_calcPH);
    row->addWidget(m_pXBtn);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(row);
    layout->addWidget(m_calcReact);
    layout->addWidget(m_showGraphs);
    layout->addWidget(m_addndata);
    return box;
}

QWidget* TSpMain::buildPHPanel()
{
    auto* panel = MakeGroup({}, m_setup, "pHPanel");
    m_rangeLabel = MakeLabel(kPHRange, panel, "RangeLabel");
    QStringList starts, ends;
    for (int i = 0; i <= 26; ++i)
        starts << rangeText(i * 0.5);
    for (int i = 2; i <= 30; ++i)
        ends << rangeText(i * 0.5);
    m_startList = MakePointList("StartList", starts, rangeText(m_settings.from), panel);
    m_endList = MakePointList("EndList", ends, rangeText(m_settings.to), panel);
    m_plotList = MakeList("PlotList", panel);
    auto* calculate = MakeButton("pHRangeBtn", "Calculate", panel);
    connect(calculate, &QPushButton::clicked, this, &TSpMain::pHRangeBtnClick);

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_startList);
    lists->addWidget(m_endList);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(m_rangeLabel);
    layout->addLayout(lists);
    layout->addWidget(MakeLabel(DisplayText("Reactant\r\n to Plot"), panel, "PlotLabel"));
    layout->addWidget(m_plotList, 1);
    layout->addWidget(calculate);
    return panel;
}

QWidget* TSpMain::buildPXPanel()
{
    auto* panel = MakeGroup({}, m_setup, "pXPanel");
    m_varyList = MakeList("VaryList", panel);
    m_pHselected = new NumberField("pHselected", "7.0", kFixedPHRule, panel);
    auto* ok = MakeButton("pXOKBtn", "OK", panel);
    connect(ok, &QPushButton::clicked, this, &TSpMain::pXOKBtnClick);
    auto* atPH = new QHBoxLayout;
    atPH->addWidget(MakeLabel("at pH", panel));
    atPH->addWidget(m_pHselected, 1);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(MakeLabel("Reactant to\nvary as pX", panel, "VaryLabel"));
    layout->addWidget(m_varyList, 1);
    layout->addLayout(atPH);
    layout->addWidget(ok);
    return panel;
}

QWidget* TSpMain::buildTotalPanel()
{
    auto* panel = MakeGroup({}, m_setup, "ReactConcPanel");
    m_totalList = MakeList("SelectReactList", panel);
    m_edit2 = new NumberField("Edit2", {}, kTotalPHRule, panel);
    QStringList totals;
    for (double t : kMaximumTotals)
        totals << (t < 10 ? QString::number(t, 'f', 1) : QString::number(t, 'f', 0));
    m_maxTotalList = MakePointList("MaxTotalList", totals, "10", panel);
    auto* calculate = MakeButton("pXCalcBtn", "Calculate", panel);
    connect(calculate, &QPushButton::clicked, this, &TSpMain::pXCalcBtnClick);
    auto* pH = new QHBoxLayout;
    pH->addWidget(MakeLabel("Enter pH", panel));
    pH->addWidget(m_edit2, 1);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(MakeLabel("Select reactant to vary", panel));
    layout->addWidget(m_totalList, 1);
    layout->addLayout(pH);
    auto* maxLabel = MakeLabel("Total conc to vary from 0 to                   mM dm-3", panel, "MaxTotalLabel");
    maxLabel->setWordWrap(true);
    layout->addWidget(maxLabel);
    layout->addWidget(m_maxTotalList);
    layout->addWidget(calculate);
    return panel;
}

QWidget* TSpMain::buildPointsPanel()
{
    auto* panel = MakeGroup({}, m_setup, "PointsPanel");
    auto* group = MakeGroup("No. of points", panel, "PointsGroup");
    m_points101 = MakeRadio("Points101", "101 points", false, group);
    m_points201 = MakeRadio("Points201", "201 points", true, group);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_points101);
    groupLayout->addWidget(m_points201);
    connect(m_points101, &QRadioButton::clicked, this, [this] { pointsChosen(101); });
    connect(m_points201, &QRadioButton::clicked, this, [this] { pointsChosen(201); });
    auto* close = MakeButton("PointsClose", "&Close", panel);
    connect(close, &QPushButton::clicked, this, [this] { hideSetupPanel(); });
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(group);
    layout->addWidget(close);
    layout->addStretch();
    return panel;
}

void TSpMain::showSetupPanel(QWidget* panel)
{
    m_setup->setCurrentWidget(panel);
}

void TSpMain::hideSetupPanel()
{
    m_setup->setCurrentIndex(0);
}

void TSpMain::fillReactantList(QListWidget& list, int selected)
{
    list.clear();
    for (int j = 0; j < m_profile.reactantCount - 1; ++j)
        list.addItem(QString("%1  %2")
                         .arg(QChar(ReactantSymbol(j, m_profile.reactantCount)))
                         .arg(ToQString(m_profile.reactants[static_cast<std::size_t>(j)].name)));
    list.setCurrentRow(std::min(selected, list.count() - 1));
}

void TSpMain::renameInReactantLists(int reactant, const QString& name)
{
    // A reactant renamed in its table is renamed in the lists of the set-up panels at once.
    if (reactant < 0 || reactant >= m_profile.reactantCount - 1)
        return;
    for (QListWidget* list : { m_plotList, m_varyList, m_totalList })
        if (QListWidgetItem* item = list->item(reactant))
            item->setText(QString("%1  %2").arg(QChar(ReactantSymbol(reactant, m_profile.reactantCount))).arg(name));
}

void TSpMain::CalcpHClick()
{
    if (!m_dataPresent)
        return;
    showRangePanel(SweepKind::PH);
}

void TSpMain::pXBtnClick()
{
    if (!m_dataPresent || m_profile.reactantCount <= 2)
        return;
    fillReactantList(*m_varyList, 1);
    showSetupPanel(m_pXPanel);
}

void TSpMain::pXOKBtnClick()
{
    const std::optional<double> pH = m_pHselected->read();
    if (!pH)
        return;
    m_settings.varied = std::max(m_varyList->currentRow(), 0);
    m_settings.fixedPH = *pH;
    showRangePanel(SweepKind::PX);
}

void TSpMain::showRangePanel(SweepKind kind)
{
    m_rangeKind = kind;
    m_rangeLabel->setText(kind == SweepKind::PX ? kPXRange : kPHRange);
    selectNearest(*m_startList, m_settings.from);
    selectNearest(*m_endList, m_settings.to);
    fillReactantList(*m_plotList, 0);
    showSetupPanel(m_pHPanel);
}

void TSpMain::CalcReactClick()
{
    if (!m_dataPresent)
        return;
    if (m_profile.reactantCount <= 2) {
        ShowWarning(kAttentionCaption, kOnlyWithTwo);
        return;
    }
    fillReactantList(*m_totalList, 0);
    m_edit2->setText(QString::asprintf("%5.1f", m_settings.fixedPH));
    showSetupPanel(m_totalPanel);
}

void TSpMain::pHRangeBtnClick()
{
    m_settings.from = m_startList->currentText().toDouble();
    m_settings.to = m_endList->currentText().toDouble();
    m_settings.basis = std::max(m_plotList->currentRow(), 0);
    runSweep(m_rangeKind);
}

void TSpMain::pXCalcBtnClick()
{
    const std::optional<double> pH = m_edit2->read();
    if (!pH)
        return;
    m_settings.fixedPH = *pH;
    m_settings.varied = std::max(m_totalList->currentRow(), 0);
    m_settings.maxTotalMmol = m_maxTotalList->currentText().toDouble();
    runSweep(SweepKind::Total);
}

void TSpMain::pointsChosen(int points)
{
    if (m_settings.points == points)
        return;
    m_settings.points = points;
    m_datapointsLabel->setText(QString::number(points));
    if (m_calculated)
        ShowInformation(kProgramCaption, kRecalculate);
}

} // namespace veltrane::species
