#include "gradus/window/titration_panels.h"

#include <QCheckBox>
#include <QGraphicsLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "common/window/chart_view.h"
#include "common/window/save_session.h"
#include "common/window/user_dialogs.h"
#include "common/window/widgets.h"

namespace veltrane::gradus {

using window::MakeButton;
using window::MakeRadio;

namespace {

const std::array<QColor, 14> kColours = { QColor(255, 0, 0), QColor(0, 128, 0), QColor(255, 255, 0), QColor(0, 0, 255),
    QColor(255, 255, 255), QColor(128, 128, 128), QColor(255, 0, 255), QColor(0, 128, 128), QColor(0, 0, 128),
    QColor(128, 0, 0), QColor(0, 255, 0), QColor(128, 128, 0), QColor(128, 0, 128), QColor(192, 192, 192) };

void Relayout(window::ChartView& chart)
{
    if (QGraphicsLayout* layout = chart.chart()->layout())
        layout->activate();
}

} // namespace

QColor SeriesColour(int index)
{
    return kColours[static_cast<std::size_t>(index) % kColours.size()];
}

QColor LineColour(int index)
{
    const QColor c = SeriesColour(index);
    return c == QColor(Qt::white) ? QColor(0, 255, 255) : c;
}

SpeciesLegend::SpeciesLegend(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SpeciesLegend::setEntries(const QStringList& names, const std::vector<QColor>& colours)
{
    m_names = names;
    m_colours = colours;
    updateGeometry();
    update();
}

QSize SpeciesLegend::sizeHint() const
{
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(QStringLiteral("Legend :"));
    for (const QString& name : m_names)
        width = std::max(width, metrics.horizontalAdvance(name));
    const int line = std::max(16, metrics.height());
    return { std::max(width + 8, 56), line * (static_cast<int>(m_names.size()) + 1) + 6 };
}

void SpeciesLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(255, 255, 255, 230));
    const QFontMetrics metrics(font());
    const int line = std::max(16, metrics.height());
    painter.setPen(Qt::black);
    painter.drawText(1, 1 + metrics.ascent(), QStringLiteral("Legend :"));
    for (int k = 0; k < m_names.size(); ++k) {
        const QColor colour
            = k < static_cast<int>(m_colours.size()) ? m_colours[static_cast<std::size_t>(k)] : QColor(Qt::black);
        const int top = line * (k + 1);
        // The name in its series colour over a thin dark outline, readable
        // for the light colours (yellow, aqua, lime) as well.
        QPainterPath path;
        path.addText(2, top + metrics.ascent(), font(), m_names[k]);
        painter.strokePath(path, QPen(QColor(0, 0, 0, 110), 1.2));
        painter.fillPath(path, colour);
        painter.setPen(QPen(QColor(96, 96, 96), 0.6));
        painter.setBrush(colour);
        painter.drawRect(QRectF(1, top + metrics.height() - 1.5, std::min(50, width() - 2), 3.5));
        painter.setPen(Qt::black);
    }
}

ClipPanel::ClipPanel(std::function<window::ChartView*(ChartChoice)> charts, QWidget* parent)
    : QFrame(parent)
    , m_charts(std::move(charts))
{
    setObjectName(QStringLiteral("ClipPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    auto* memo = new QLabel(QStringLiteral("The recommended way to\nprepare graphs for printing"), this);
    memo->setObjectName(QStringLiteral("ClipMemo"));
    memo->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(memo);
    auto* select = window::MakeGroup(QStringLiteral("Select graph"), this, QStringLiteral("SelectGraph"));
    auto* sv = new QVBoxLayout(select);
    m_titration = MakeRadio(QStringLiteral("ClipTitration"), QStringLiteral("Titration curve"), true, select);
    m_species = MakeRadio(QStringLiteral("ClipSpecies"), QStringLiteral("Speciation curves"), false, select);
    m_pie = MakeRadio(QStringLiteral("ClipPie"), QStringLiteral("Pie chart"), false, select);
    sv->addWidget(m_titration);
    sv->addWidget(m_species);
    sv->addWidget(m_pie);
    layout->addWidget(select);
    auto* how = window::MakeGroup(QStringLiteral("Copy to clipboard"), this, QStringLiteral("CopyKind"));
    auto* hv = new QVBoxLayout(how);
    m_meta = MakeRadio(QStringLiteral("ClipMeta"), QStringLiteral("As meta file"), true, how);
    m_bitmap = MakeRadio(QStringLiteral("ClipBitmap"), QStringLiteral("As bitmap"), false, how);
    hv->addWidget(m_meta);
    hv->addWidget(m_bitmap);
    hv->addStretch();
    layout->addWidget(how);
    auto* buttons = new QVBoxLayout;
    auto* copyButton = MakeButton(QStringLiteral("CopyBtn"), QStringLiteral("Copy"), this);
    auto* cancel = MakeButton(QStringLiteral("ClipCancel"), QStringLiteral("Cancel"), this);
    buttons->addWidget(copyButton);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(copyButton, &QPushButton::clicked, this, &ClipPanel::copy);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

void ClipPanel::choose(ChartChoice chart, bool asBitmap)
{
    (chart == ChartChoice::Titration        ? m_titration
            : chart == ChartChoice::Species ? m_species
                                            : m_pie)
        ->setChecked(true);
    (asBitmap ? m_bitmap : m_meta)->setChecked(true);
}

void ClipPanel::copy()
{
    const ChartChoice choice = m_titration->isChecked() ? ChartChoice::Titration
        : m_species->isChecked()                        ? ChartChoice::Species
                                                        : ChartChoice::Pie;
    if (window::ChartView* chart = m_charts(choice)) {
        if (m_bitmap->isChecked())
            chart->copyBitmapToClipboard();
        else
            chart->copyVectorToClipboard();
    }
    hide();
}

PrintPanel::PrintPanel(std::function<window::ChartView*(ChartChoice)> charts, QWidget* parent)
    : QFrame(parent)
    , m_charts(std::move(charts))
{
    setObjectName(QStringLiteral("PrintPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    m_page
        = new PageImage(QSize(150, 200), QStringLiteral("Printer page"), this); // portrait, as the charts are printed
    layout->addWidget(m_page, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    m_graphs = window::MakeList(QStringLiteral("GraphListBox"), this);
    m_graphs->addItems({ QStringLiteral("Species"), QStringLiteral("Titration") });
    m_graphs->setCurrentRow(0);
    m_graphs->setMaximumHeight(m_graphs->sizeHintForRow(0) * 2 + 2 * m_graphs->frameWidth() + 4);
    right->addWidget(m_graphs);
    m_legend
        = window::MakeCheck(QStringLiteral("LegendCheck"), QStringLiteral("Include legend\nfor Species"), true, this);
    right->addWidget(m_legend);
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("PrintMemo"));
    memo->setReadOnly(true);
    memo->setPlainText(QStringLiteral("Choose the graph.\nDrag with the mouse on the page\nto draw where the graph "
                                      "goes,\nthen press Print Graphs."));
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 5 + 10);
    right->addWidget(memo);
    auto* buttons = new QHBoxLayout;
    m_print = MakeButton(QStringLiteral("PrintGraphs"), QStringLiteral("Print Graphs"), this);
    m_print->setEnabled(false);
    auto* cancel = MakeButton(QStringLiteral("PrintCancel"), QStringLiteral("Cancel"), this);
    buttons->addWidget(m_print);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    right->addStretch();
    layout->addLayout(right);
    connect(m_page, &PageImage::rectangleDrawn, this, [this] { m_print->setEnabled(true); });
    connect(m_print, &QPushButton::clicked, this, [this] { print(); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

bool PrintPanel::print()
{
    const bool species = m_graphs->currentRow() != 1;
    window::ChartView* chart = m_charts(species ? ChartChoice::Species : ChartChoice::Titration);
    if (!chart || m_page->rectangle().isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!window::Dialogs().runPrintDialog(window(), printer))
        return false;
    if (species) {
        chart->setLegendVisible(m_legend->isChecked());
        Relayout(*chart);
    }
    hide();
    const bool printed = window::SaveSession::PrintChartOn(printer, *chart, m_page->pageFraction());
    if (species) {
        chart->setLegendVisible(false);
        Relayout(*chart);
    }
    return printed;
}

} // namespace veltrane::gradus
