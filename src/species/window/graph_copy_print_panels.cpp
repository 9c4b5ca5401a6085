#include "species/window/graph_copy_print_panels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGraphicsLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/window/chart_view.h"
#include "common/window/save_session.h"
#include "common/window/user_dialogs.h"

namespace veltrane::species {

namespace {

// Lays the chart out again at once, so that a picture taken right after a
// change of the legend shows the new layout.
void relayout(window::ChartView& chart)
{
    if (QGraphicsLayout* layout = chart.chart()->layout())
        layout->activate();
}

} // namespace

LegendForOutput::LegendForOutput(window::ChartView& chart, bool shown)
    : m_chart(chart)
    , m_before(chart.legendVisible())
{
    m_chart.setLegendVisible(shown);
    relayout(m_chart);
}

LegendForOutput::~LegendForOutput()
{
    m_chart.setLegendVisible(m_before);
    relayout(m_chart);
}

GraphCopyPanel::GraphCopyPanel(std::function<window::ChartView*(bool)> charts, bool withGraphChoice, QWidget* parent)
    : QFrame(parent)
    , m_charts(std::move(charts))
{
    setObjectName(QStringLiteral("CopyPanel"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    if (withGraphChoice) {
        auto* box = new QGroupBox(QStringLiteral("Select graph"));
        auto* v = new QVBoxLayout(box);
        m_speciation = new QRadioButton(QStringLiteral("Speciation"));
        m_pie = new QRadioButton(QStringLiteral("Pie Chart"));
        m_speciation->setObjectName(QStringLiteral("CopySpeciation"));
        m_pie->setObjectName(QStringLiteral("CopyPie"));
        m_speciation->setChecked(true);
        v->addWidget(m_speciation);
        v->addWidget(m_pie);
        layout->addWidget(box);
    }
    auto* how = new QGroupBox(QStringLiteral("Copy to clipboard"));
    auto* v = new QVBoxLayout(how);
    m_meta = new QRadioButton(QStringLiteral("As meta file"));
    m_bitmap = new QRadioButton(QStringLiteral("As bitmap"));
    m_meta->setObjectName(QStringLiteral("CopyMeta"));
    m_bitmap->setObjectName(QStringLiteral("CopyBitmap"));
    m_meta->setChecked(true);
    v->addWidget(m_meta);
    v->addWidget(m_bitmap);
    layout->addWidget(how);
    m_legend = new QCheckBox(QStringLiteral("Include Legend"));
    m_legend->setObjectName(QStringLiteral("CopyLegend"));
    m_legend->setChecked(true);
    layout->addWidget(m_legend);
    auto* buttons = new QVBoxLayout;
    auto* copyButton = new QPushButton(QStringLiteral("Copy"));
    copyButton->setObjectName(QStringLiteral("CopyButton"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("CopyCancel"));
    buttons->addWidget(copyButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->addStretch();
    connect(copyButton, &QPushButton::clicked, this, &GraphCopyPanel::copy);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

void GraphCopyPanel::copy()
{
    window::ChartView* chart = m_charts(m_pie && m_pie->isChecked());
    if (chart) {
        LegendForOutput legend(*chart, m_legend->isChecked());
        if (m_bitmap->isChecked())
            chart->copyBitmapToClipboard();
        else
            chart->copyVectorToClipboard();
    }
    hide();
}

GraphPrintPanel::GraphPrintPanel(std::function<window::ChartView*()> chart, QWidget* parent)
    : QFrame(parent)
    , m_chart(std::move(chart))
{
    setObjectName(QStringLiteral("PrintPanel"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    auto* pageColumn = new QVBoxLayout;
    pageColumn->addWidget(new QLabel(QStringLiteral("Printer page")));
    m_page = new PrinterPageImage(QSize(170, 120)); // landscape, as the graphs are printed
    pageColumn->addWidget(m_page);
    layout->addLayout(pageColumn);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Drag a rectangle on the page\nwhere the graph is to go.")));
    m_legend = new QCheckBox(QStringLiteral("Include Legend"));
    m_legend->setObjectName(QStringLiteral("PrintLegend"));
    m_legend->setChecked(true);
    right->addWidget(m_legend);
    m_print = new QPushButton(QStringLiteral("Print Graphs"));
    m_print->setObjectName(QStringLiteral("PrintGraphs"));
    m_print->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("PrintCancel"));
    right->addWidget(m_print);
    right->addWidget(cancel);
    right->addStretch();
    layout->addLayout(right);
    layout->addStretch();
    connect(m_page, &PrinterPageImage::rectangleDrawn, this, [this] { m_print->setEnabled(true); });
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (print())
            hide();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

bool GraphPrintPanel::print()
{
    window::ChartView* chart = m_chart();
    if (!chart || m_page->rectangle().isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!window::Dialogs().runPrintDialog(window(), printer))
        return false;
    LegendForOutput legend(*chart, m_legend->isChecked());
    return window::SaveSession::PrintChartOn(printer, *chart, m_page->pageFraction());
}

} // namespace veltrane::species
