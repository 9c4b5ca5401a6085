#include "species/window/graph_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/window/messages.h"
#include "common/window/picture_files.h"
#include "common/window/user_dialogs.h"
#include "species/window/graph_copy_print_panels.h"
#include "species/window/graph_support.h"

namespace veltrane::species {

namespace {

const QString kAll = QStringLiteral("All");

bool plainBackground(const QColor& c)
{
    const QRgb rgb = c.rgb() & 0xFFFFFF;
    return rgb == 0xFFFFFF || rgb == 0x000000;
}

QWidget* makeZoomPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("ZoomPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(panel);
    auto* text = new QLabel(QStringLiteral(
        "To zoom: drag with the left mouse button from the top left to the bottom right of the area to enlarge.\n"
        "To restore the whole graph: drag with the left mouse button towards the top left.\n"
        "To move the graph: drag it with the right mouse button."));
    text->setObjectName(QStringLiteral("ZoomInstructions"));
    layout->addWidget(text, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("ZoomOK"));
    layout->addWidget(ok, 0, Qt::AlignTop);
    QObject::connect(ok, &QPushButton::clicked, panel, &QWidget::hide);
    panel->hide();
    return panel;
}

} // namespace

GraphWindow::GraphWindow(const QString& name, bool withCurveChoice, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(name);
    setWindowFlag(Qt::Window);
    auto* central = new QWidget;
    auto* root = new QVBoxLayout(central);
    m_body = new QHBoxLayout;
    m_chart = new window::ChartView(QStringLiteral("Chart1"));
    m_chart->setMinimumSize(420, 320);
    // The chart's own legend (full legend, printing, copying) lists the curves
    // down the right side, where every name fits whole; along the bottom, many
    // curves would cut each name to its first letter.
    m_chart->chart()->legend()->setAlignment(Qt::AlignRight);
    m_body->addWidget(m_chart, 1);
    auto* sideWidget = new QWidget;
    m_side = new QVBoxLayout(sideWidget);
    m_side->setContentsMargins(0, 0, 0, 0);
    if (withCurveChoice) {
        m_key = new GraphKey;
        // The curve list stays where it is under the pointer when the key is hidden.
        QSizePolicy keep = m_key->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        m_key->setSizePolicy(keep);
        m_side->addWidget(m_key);
        m_list = new QListWidget;
        m_list->setObjectName(QStringLiteral("ListBoxConc"));
        m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_list->setMinimumHeight(90);
        m_side->addWidget(m_list, 1);
        connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
            if (!m_updatingList)
                applyCurveChoice();
        });
        // The column scrolls when a long pie legend makes it taller than the window.
        m_sideScroll = new QScrollArea;
        m_sideScroll->setObjectName(QStringLiteral("SideColumn"));
        m_sideScroll->setWidget(sideWidget);
        m_sideScroll->setWidgetResizable(true);
        m_sideScroll->setFrameShape(QFrame::NoFrame);
        m_sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_body->addWidget(m_sideScroll);
    } else {
        delete sideWidget;
        m_side = nullptr;
    }
    root->addLayout(m_body, 1);

    m_statusRow = new QHBoxLayout;
    m_xReadout = new QLabel;
    m_xReadout->setObjectName(QStringLiteral("XReadout"));
    m_xReadout->setMinimumWidth(110);
    m_yReadout = new QLabel;
    m_yReadout->setObjectName(QStringLiteral("YReadout"));
    m_yReadout->setMinimumWidth(130);
    m_statusRow->addWidget(m_xReadout);
    m_statusRow->addWidget(m_yReadout);
    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("NotConvergedNote"));
    m_note->setStyleSheet(QStringLiteral("color: #B00000"));
    m_statusRow->addWidget(m_note, 1);
    root->addLayout(m_statusRow);

    m_zoomPanel = makeZoomPanel(central);
    root->addWidget(m_zoomPanel);
    m_copyPanel = new GraphCopyPanel([this](bool pie) { return chartToCopy(pie); }, false, central);
    m_copyPanel->hide();
    root->addWidget(m_copyPanel);
    m_printPanel = new GraphPrintPanel([this] { return m_chart; }, central);
    m_printPanel->hide();
    root->addWidget(m_printPanel);
    setCentralWidget(central);

    connect(m_chart, &window::ChartView::pointerMoved, this, &GraphWindow::onPointer);
}

void GraphWindow::setSideWidth(int width)
{
    m_key->setFixedWidth(width);
    m_list->setFixedWidth(width);
    m_sideScroll->setFixedWidth(width + m_sideScroll->verticalScrollBar()->sizeHint().width() + 2);
}

void GraphWindow::setFixedLeftRange(double min, double max, int ticks)
{
    m_chart->setLeftRange(min, max, ticks);
}

GraphWindow::~GraphWindow() = default;

QAction* GraphWindow::addExitAction(const QString& text)
{
    QAction* exit = menuBar()->addAction(text);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    return exit;
}

QMenu* GraphWindow::addDisplayMenu(const QString& background, const QString& zoom)
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Display"));
    connect(menu->addAction(background), &QAction::triggered, this, [this] {
        if (const auto colour = window::Dialogs().chooseColor(this, backgroundColour()))
            setBackgroundColour(*colour);
    });
    QAction* threeD = menu->addAction(QStringLiteral("Show &3D"));
    threeD->setCheckable(true);
    connect(threeD, &QAction::toggled, this, &GraphWindow::setThreeD);
    connect(menu->addAction(zoom), &QAction::triggered, this, [this] { m_zoomPanel->show(); });
    return menu;
}

void GraphWindow::addCopyPrintActions()
{
    // The copy panel is made here, once the window knows whether it has a pie chart.
    auto* layout = static_cast<QVBoxLayout*>(centralWidget()->layout());
    layout->removeWidget(m_copyPanel);
    delete m_copyPanel;
    m_copyPanel = new GraphCopyPanel([this](bool pie) { return chartToCopy(pie); }, hasPieChoice(), centralWidget());
    m_copyPanel->hide();
    layout->insertWidget(layout->indexOf(m_printPanel), m_copyPanel);
    connect(menuBar()->addAction(QStringLiteral("to &Clipboard")), &QAction::triggered, this, [this] {
        m_printPanel->hide();
        m_copyPanel->show();
    });
    connect(menuBar()->addAction(QStringLiteral("to &Printer")), &QAction::triggered, this, [this] {
        m_copyPanel->hide();
        m_printPanel->show();
    });
    QAction* toFile = menuBar()->addAction(QStringLiteral("to &File"));
    toFile->setObjectName(QStringLiteral("SaveGraphFile"));
    connect(toFile, &QAction::triggered, this, [this] { saveGraphFile(); });
}

QString GraphWindow::saveGraphFile()
{
    const QString name = window::SaveChartFile(this, *m_chart, m_saveDialog);
    if (!name.isEmpty())
        window::ShowInformation(QStringLiteral("It was saved"), QStringLiteral("Graph was saved in ") + name);
    return name;
}

void GraphWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    hide();
    if (onExit)
        onExit();
}

void GraphWindow::setReadoutFormat(const QString& xPrefix, std::function<QString(double)> yText)
{
    m_xPrefix = xPrefix;
    m_yText = std::move(yText);
}

QStringList GraphWindow::drawnCurves() const
{
    QStringList out;
    for (QLineSeries* s : m_curveSeries)
        if (s->isVisible())
            out << s->name();
    return out;
}

bool GraphWindow::keyShown() const
{
    return m_key && !m_key->isHidden();
}

void GraphWindow::setCurves(std::vector<Curve> curves, const QList<QPointF>& unconverged, const QString& note)
{
    bool sameCurves = curves.size() == m_curves.size() && m_curveSeries.size() == curves.size();
    for (std::size_t i = 0; sameCurves && i < curves.size(); ++i)
        sameCurves = curves[i].title == m_curves[i].title;
    m_curves = std::move(curves);
    m_unconvergedPoints = unconverged;
    m_note->setText(note);
    // A read-out belongs to the graph it was read from.
    m_xReadout->clear();
    m_yReadout->clear();
    if (sameCurves) {
        for (std::size_t i = 0; i < m_curves.size(); ++i)
            m_curveSeries[i]->replace(m_curves[i].points);
        m_unconverged->replace(m_unconvergedPoints);
        updateShadows();
        updateKeyAndLegend();
        return;
    }
    m_selection.clear();
    rebuildSeries();
    if (m_list) {
        m_updatingList = true;
        m_list->clear();
        for (const Curve& c : m_curves) {
            m_list->addItem(c.listName);
            m_list->item(m_list->count() - 1)->setToolTip(c.hint);
        }
        m_list->addItem(kAll);
        m_list->item(m_list->count() - 1)->setSelected(true);
        m_list->setCurrentRow(m_list->count() - 1, QItemSelectionModel::NoUpdate);
        m_updatingList = false;
    }
    applyCurveChoice();
}

void GraphWindow::rebuildSeries()
{
    m_chart->removeAllSeries();
    m_curveSeries.clear();
    m_shadowSeries.clear();
    // Series are drawn in the order they were added: the depth lines of the 3D
    // view go first, behind the curves.
    if (m_threeD) {
        for (const Curve& c : m_curves) {
            // Half way to white, so that even a black curve has a visible grey depth.
            QColor shade((c.colour.red() + 255) / 2, (c.colour.green() + 255) / 2, (c.colour.blue() + 255) / 2, 130);
            m_shadowSeries.push_back(m_chart->addLine(QString(), shade, 5.0));
        }
    }
    for (const Curve& c : m_curves) {
        QLineSeries* s = m_chart->addLine(c.title, c.colour, 2.0);
        s->replace(c.points);
        m_curveSeries.push_back(s);
        // The pointer on a curve names it, with what the species is made of:
        // the key lists only the significant species.
        const QString note = c.hint.contains(QStringLiteral(" = ")) ? c.hint : c.title;
        connect(s, &QLineSeries::hovered, this,
            [this, note](const QPointF&, bool entered) { showCurveNote(entered ? note : QString()); });
    }
    // Red diamonds with a black edge, to stand out on a red curve too.
    m_unconverged = m_chart->addPoints(
        QStringLiteral("not converged"), QColor(255, 60, 60), QScatterSeries::MarkerShapeRotatedRectangle, 12.0);
    m_unconverged->setBorderColor(Qt::black);
    m_unconverged->replace(m_unconvergedPoints);
    updateShadows();
    m_chart->chart()->setDropShadowEnabled(m_threeD);
}

void GraphWindow::showCurveNote(const QString& note)
{
    m_curveNote = note;
    if (note.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), note, m_chart);
}

void GraphWindow::updateShadows()
{
    if (m_shadowSeries.empty())
        return;
    double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin, ymin = xmin, ymax = -xmin;
    for (const Curve& c : m_curves)
        for (const QPointF& p : c.points) {
            xmin = std::min(xmin, p.x());
            xmax = std::max(xmax, p.x());
            ymin = std::min(ymin, p.y());
            ymax = std::max(ymax, p.y());
        }
    if (!std::isfinite(xmin))
        return;
    // The depth of the 3D view: each curve's back edge a little up and to the right.
    const double dx = 0.012 * (xmax - xmin);
    const double dy = 0.018 * (ymax - ymin);
    for (std::size_t i = 0; i < m_shadowSeries.size() && i < m_curves.size(); ++i) {
        QList<QPointF> shifted;
        shifted.reserve(m_curves[i].points.size());
        for (const QPointF& p : m_curves[i].points)
            if (p.x() + dx <= xmax) // the depth stays inside the curves' range
                shifted.append(p + QPointF(dx, dy));
        m_shadowSeries[i]->replace(shifted);
    }
}

void GraphWindow::applyCurveChoice()
{
    if (m_list) {
        QListWidgetItem* allItem = m_list->item(m_list->count() - 1);
        std::vector<int> picked;
        for (QListWidgetItem* item : m_list->selectedItems())
            if (item != allItem)
                picked.push_back(m_list->row(item));
        const bool allPicked = allItem->isSelected() && (picked.empty() || m_list->currentItem() == allItem);
        if (allPicked || picked.empty()) {
            // "All" draws every curve again and is then the only choice.
            m_selection.clear();
            m_updatingList = true;
            m_list->clearSelection();
            allItem->setSelected(true);
            m_updatingList = false;
        } else {
            if (allItem->isSelected()) {
                m_updatingList = true;
                allItem->setSelected(false);
                m_updatingList = false;
            }
            std::sort(picked.begin(), picked.end());
            m_selection = picked;
        }
    }
    for (std::size_t i = 0; i < m_curveSeries.size(); ++i) {
        const bool shown = m_selection.empty()
            || std::find(m_selection.begin(), m_selection.end(), static_cast<int>(i)) != m_selection.end();
        m_curveSeries[i]->setVisible(shown);
        if (i < m_shadowSeries.size())
            m_shadowSeries[i]->setVisible(shown);
    }
    updateKeyAndLegend();
}

void GraphWindow::updateKeyAndLegend()
{
    if (m_key && !m_curves.empty()) {
        std::vector<KeyEntry> significant;
        for (std::size_t i = 1; i < m_curves.size(); ++i)
            if (m_curves[i].inKey)
                significant.push_back({ m_curves[i].title, m_curves[i].colour });
        m_key->setEntries({ m_curves[0].title, m_curves[0].colour }, significant);
    }
    const bool keyOn = m_key && m_selection.empty() && !m_fullLegend && plainBackground(backgroundColour());
    if (m_key)
        m_key->setVisible(keyOn);
    bool legendOn = m_fullLegend;
    if (m_key && !m_fullLegend)
        legendOn = m_selection.empty() ? !keyOn : m_selection.size() >= 2;
    m_chart->setLegendVisible(legendOn);
    QLegend* legend = m_chart->chart()->legend();
    for (QLineSeries* s : m_shadowSeries)
        for (QLegendMarker* marker : legend->markers(s))
            marker->setVisible(false);
    for (QLineSeries* s : m_curveSeries)
        for (QLegendMarker* marker : legend->markers(s))
            marker->setVisible(s->isVisible());
    if (m_unconverged)
        for (QLegendMarker* marker : legend->markers(m_unconverged))
            marker->setVisible(!m_unconvergedPoints.isEmpty());
}

void GraphWindow::setBackgroundColour(const QColor& colour)
{
    m_chart->chart()->setBackgroundBrush(colour);
    m_chart->setBackgroundBrush(colour);
    // Texts stay readable on a dark background.
    const QColor text = colour.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black);
    m_chart->chart()->setTitleBrush(text);
    for (QValueAxis* axis : { m_chart->bottomAxis(), m_chart->leftAxis() }) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
    }
    m_chart->chart()->legend()->setLabelColor(text);
    updateKeyAndLegend();
    displayChanged();
}

QColor GraphWindow::backgroundColour() const
{
    return m_chart->chart()->backgroundBrush().color();
}

void GraphWindow::setThreeD(bool on)
{
    if (m_threeD == on)
        return;
    m_threeD = on;
    rebuildSeries();
    applyCurveChoice();
    displayChanged();
}

void GraphWindow::setFullLegend(bool on)
{
    m_fullLegend = on;
    updateKeyAndLegend();
}

void GraphWindow::onPointer(QPointF value)
{
    if (m_curveSeries.empty() || !m_yText)
        return;
    QChart* chart = m_chart->chart();
    const QPointF inChart = chart->mapToPosition(value, m_curveSeries.front());
    if (!chart->plotArea().adjusted(-1, -1, 1, 1).contains(inChart)) {
        m_xReadout->clear();
        m_yReadout->clear();
        return;
    }
    const QPoint viewPoint = m_chart->mapFromScene(chart->mapToScene(inChart));
    const int near = m_chart->seriesNear(viewPoint);
    bool onCurve = false;
    if (near >= 0)
        for (QLineSeries* s : m_curveSeries)
            onCurve = onCurve || (s == m_chart->series(near) && s->isVisible());
    const QString style = onCurve ? QStringLiteral("color: blue") : QStringLiteral("color: grey");
    m_xReadout->setStyleSheet(style);
    m_yReadout->setStyleSheet(style);
    m_xReadout->setText(m_xPrefix + Fixed(value.x(), 4, 2));
    m_yReadout->setText(m_yText(value.y()));
}

} // namespace veltrane::species
