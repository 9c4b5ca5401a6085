#include "gradus/window/titrations_window.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLinearGradient>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "common/window/chart_view.h"
#include "common/window/program_window.h"
#include "common/window/widgets.h"
#include "gradus/window/demo_window.h"
#include "gradus/window/titration_panels.h"

namespace veltrane::gradus {

using window::ChartView;
using window::MakeButton;
using window::MakeLabel;
using window::ToQString;

namespace {

constexpr auto U(int i)
{
    return static_cast<std::size_t>(i);
}

struct BarInfo {
    const char* name;
    const char* labelName;
    Quantity quantity;
    int start;
};

// In the order of `Bar`.
constexpr std::array<BarInfo, kBarCount> kBars = { {
    { "ScrollBarpC", "LabelpC", Quantity::LgCL, 11 },
    { "ScrollBarpM", "LabelpM", Quantity::LgCM, 1 },
    { "ScrollBarCML", "labelCML", Quantity::LgCL, 11 },
    { "ScrollBarK1", "LabelK1", Quantity::LgKHL, 1 },
    { "ScrollBarK2", "LabelK2", Quantity::LgKH2L, 41 },
    { "ScrollBarML", "LabelML", Quantity::LgKML, 1 },
    { "ScrollBarML2", "LabelML2", Quantity::LgKML2, 1 },
    { "ScrollBarMHL", "LabelMHL", Quantity::LgKMHL, 1 },
    { "ScrollBarML3", "LabelML3", Quantity::LgBetaMH_1L, 155 },
    { "ScrollBarMOH", "LabelMOH", Quantity::LgKStar, 1 },
} };

const BarInfo& InfoOf(Bar bar)
{
    return kBars[U(static_cast<int>(bar))];
}

QString Fixed41(double v)
{
    return QString::asprintf("%4.1f", v);
}

//! pH of the pie bar's position (position 0 counts as 1).
int PiePoint(int position)
{
    return std::clamp(position, 1, kSweepPoints) - 1;
}

QString PercentText(double v)
{
    // "##0.# %": at most one decimal, none when it is zero.
    QString text = QString::number(std::round(v * 10.0) / 10.0, 'f', 1);
    if (text.endsWith(QStringLiteral(".0")))
        text.chop(2);
    return text + QStringLiteral(" %");
}

const QString kAbout
    = QStringLiteral("Gradus - metal-ligand titration curves\r\n\r\n"
                     "Simulates, while you move the scroll bars, the titration curve of a ligand\r\n"
                     "with strong base in the presence of a metal ion (and without it), the\r\n"
                     "species distribution against pH and a pie of the distribution at one pH,\r\n"
                     "for four metal-ligand systems; and a demonstration titration with an indicator.\r\n\r\n"
                     "Version 1.0. Part of the Veltrane suite, free software under the licence\r\n"
                     "shipped with the suite (LICENSE).");

} // namespace

QString BarLabelText(Bar bar, int position)
{
    const double v = ScaleOf(InfoOf(bar).quantity).value(position);
    switch (bar) {
    case Bar::pC:
        return QStringLiteral("lg L(T)=-") + Fixed41(-v);
    case Bar::pM:
        return QStringLiteral("lg M(T)=-") + Fixed41(-v);
    case Bar::CML:
        return QStringLiteral("lg L(T)=-") + Fixed41(-v) + QStringLiteral("=lg M(T)");
    default:
        return ToQString(ScaleOf(InfoOf(bar).quantity).label) + QStringLiteral("=") + Fixed41(v);
    }
}

Quantity QuantityOfBar(Bar bar)
{
    return InfoOf(bar).quantity;
}

bool BarShown(Bar bar, int number)
{
    switch (bar) {
    case Bar::pC:
    case Bar::pM:
        return number == 1 || number == 2;
    case Bar::CML:
        return number == 3;
    case Bar::K1:
    case Bar::ML:
        return number != 4;
    case Bar::K2:
    case Bar::ML2:
    case Bar::MHL:
        return number == 2;
    case Bar::ML3:
        return number == 3;
    case Bar::MOH:
        return number == 4;
    }
    return false;
}

TTitrations::TTitrations(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TTitrations"));
    setWindowTitle(QStringLiteral("Metal-ligand titration curves"));
    m_program = new window::ProgramWindow(*this,
        { QStringLiteral("Gradus"), QStringLiteral("Gradus"), kAbout,
            QStringLiteral("Choose a system in the list and move the scroll bars: the titration curve, the "
                           "species distribution and the pie chart follow at once.") });
    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("TitrationArea"));
    setCentralWidget(m_central);
    m_controls = buildControls(m_central);
    buildCharts(m_central);
    buildMenus();

    const auto chartOf = [this](ChartChoice c) {
        return c == ChartChoice::Titration ? m_chartTitn : c == ChartChoice::Species ? m_chartSpec : m_chartPie;
    };
    m_clipPanel = new ClipPanel(chartOf, m_central);
    m_clipPanel->hide();
    m_printPanel = new PrintPanel(chartOf, m_central);
    m_printPanel->hide();
    m_demo = new TDemoFm(m_model, this);

    // The start: system 1, its values, the graphs.
    assignvalues();
    DisplayGraphs();
    layoutCharts();
}

TTitrations::~TTitrations() = default;

void TTitrations::buildMenus()
{
    m_program->buildMenus(*menuBar(),
        {
            { QStringLiteral("ExitMenu"), QStringLiteral("E&xit"), [this] { close(); } },
            { QStringLiteral("CopyMenu"), QStringLiteral("&Copy to Clipboard"), [this] { CopyToClipboardClick(); } },
            { QStringLiteral("PrintMenu"), QStringLiteral("&Print"), [this] { PrintClick(); } },
            { QStringLiteral("DisplayAsMenu"), QStringLiteral("&Display as % M"), [this] { DisplayAsClick(); } },
            { QStringLiteral("Show3DMenu"), QStringLiteral("Show in 3&D/2D"), [this] { Show3DClick(); } },
            { QStringLiteral("SimulationsMenu"), QStringLiteral("&Simulations"), {}, {}, {},
                {
                    { QStringLiteral("SimulateTitMenu"), QStringLiteral("Simulate Titration"),
                        [this] { SimulateTitMenuClick(); } },
                    { QStringLiteral("CurveMatchingMenu"), QStringLiteral("Calc. K. by curve matching"),
                        [this] { CurveMatchingClick(); } },
                } },
            { QStringLiteral("ZoomMenu"), QStringLiteral("&Zoom Graphs"), [this] { ZoomGraphsClick(); } },
            { QStringLiteral("AboutMenu"), QStringLiteral("&About"), [this] { AboutClick(); } },
            // The help page (F1) and the About box, where every program of the suite has them.
            m_program->helpMenu(),
        });
    m_displayAs = menuBar()->findChild<QAction*>(QStringLiteral("DisplayAsMenu"));
    m_matchingAction = menuBar()->findChild<QAction*>(QStringLiteral("CurveMatchingMenu"));
    m_matchingAction->setCheckable(true);
}

QWidget* TTitrations::buildControls(QWidget* parent)
{
    auto* controls = new QWidget(parent);
    controls->setObjectName(QStringLiteral("ControlArea"));
    auto* grid = new QGridLayout(controls);
    grid->setContentsMargins(6, 4, 4, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(1);

    auto* left = new QVBoxLayout;
    m_acidsBox = window::MakeList(QStringLiteral("AcidsBox"), controls);
    for (std::string_view text : kSystemTexts)
        m_acidsBox->addItem(ToQString(text));
    m_acidsBox->setCurrentRow(0);
    const int rowHeight = m_acidsBox->sizeHintForRow(0);
    m_acidsBox->setFixedHeight(rowHeight * kSystemCount + 2 * m_acidsBox->frameWidth() + 2);
    m_acidsBox->setFixedWidth(m_acidsBox->sizeHintForColumn(0) + 2 * m_acidsBox->frameWidth() + 8);
    m_acidsBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_acidsBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_acidsBox, &QListWidget::itemClicked, this, [this] { AcidsBoxClick(); });
    left->addWidget(m_acidsBox);
    m_kw = MakeLabel(QStringLiteral("Lg Kw=-13.8"), controls, QStringLiteral("Kw"));
    left->addWidget(m_kw);
    // The curve-matching help and its answer button, shown while the exercise is on.
    m_helpMemo = new QPlainTextEdit(controls);
    m_helpMemo->setObjectName(QStringLiteral("OnOffHelp"));
    m_helpMemo->setReadOnly(true);
    m_helpMemo->setPlainText(
        QStringLiteral("Curve matching: the blue curve is a measured titration with lg L(T)=-2.0, lg M(T)=-2.2, "
                       "lg K(HL)=9.0 and lg K(H2L)=5.0. Set these, then move lg K(ML), lg K(ML2) and lg K(M+HL) "
                       "until the red curve lies on the blue one. Answer shows the constants."));
    m_helpMemo->setFixedWidth(m_acidsBox->width());
    m_helpMemo->setFixedHeight(m_helpMemo->fontMetrics().lineSpacing() * 6 + 8);
    m_helpMemo->hide();
    left->addWidget(m_helpMemo, 1);
    left->addStretch();
    grid->addLayout(left, 0, 0, 8, 1);
    m_answer = MakeButton(QStringLiteral("AnswerBtn"), QStringLiteral("&Answer"), controls);
    m_answer->hide();
    connect(m_answer, &QPushButton::clicked, this, [this] { AnswerClick(); });
    grid->addWidget(m_answer, 6, 2, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);

    // Two columns of bars, each label above its bar; a system shows at most seven.
    constexpr std::array<std::array<int, 2>, kBarCount> kPlace = { {
        { 0, 1 }, // pC
        { 0, 2 }, // pM
        { 0, 1 }, // CML (system 3, in the place of pC)
        { 1, 1 }, // K1
        { 1, 2 }, // K2
        { 2, 1 }, // ML
        { 2, 2 }, // ML2
        { 3, 1 }, // MHL
        { 1, 2 }, // ML3 (system 3)
        { 0, 1 }, // MOH (system 4)
    } };
    for (int b = 0; b < kBarCount; ++b) {
        const Bar which = static_cast<Bar>(b);
        const BarInfo& info = kBars[U(b)];
        const QuantityScale& scale = ScaleOf(info.quantity);
        auto* label = MakeLabel(BarLabelText(which, info.start), controls, QString::fromLatin1(info.labelName));
        auto* bar = window::MakeScrollBar(
            QString::fromLatin1(info.name), Qt::Horizontal, scale.first, scale.last, info.start, controls);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        bar->setMinimumWidth(120);
        m_labels[U(b)] = label;
        m_bars[U(b)] = bar;
        const auto [row, column] = kPlace[U(b)];
        grid->addWidget(label, 2 * row, column);
        grid->addWidget(bar, 2 * row + 1, column);
        connect(bar, &QScrollBar::valueChanged, this, [this, which](int position) { barMoved(which, position); });
    }
    grid->setRowStretch(8, 1);
    return controls;
}

void TTitrations::buildCharts(QWidget* parent)
{
    m_pieBar = window::MakeScrollBar(QStringLiteral("ScrollBarPie"), Qt::Vertical, 0, 50, 1, parent);
    m_pieBar->setPageStep(5);
    m_pHsel = MakeLabel(QStringLiteral("pH=") + Fixed41(2.0), parent, QStringLiteral("pHsel"));
    connect(m_pieBar, &QScrollBar::valueChanged, this, [this](int p) { ScrollBarPieChange(p); });

    m_chartPie = new ChartView(QStringLiteral("ChartPie"), parent);
    m_chartPie->bottomAxis()->setVisible(false);
    m_chartPie->leftAxis()->setVisible(false);
    m_pie = m_chartPie->addPie(QStringLiteral("Pie"));
    m_pie->setPieSize(0.55);
    QFont pieTitle = m_chartPie->chart()->titleFont();
    pieTitle.setPointSizeF(pieTitle.pointSizeF() * 0.9);
    m_chartPie->chart()->setTitleFont(pieTitle);
    m_pieLegend = new SpeciesLegend(m_chartPie);
    m_pieLegend->setObjectName(QStringLiteral("PieLegend"));

    m_chartTitn = new ChartView(QStringLiteral("ChartTitn"), parent);
    m_chartTitn->setTitle(QStringLiteral("             Titration Curve"));
    m_chartTitn->chart()->setTitleBrush(QColor(255, 0, 0));
    m_chartTitn->setAxisTitles(QStringLiteral("Degree of neutralization"), QStringLiteral("pH"));
    m_calc = m_chartTitn->addLine(QStringLiteral("Titn.curve (calc)"), QColor(255, 0, 0));
    m_protonation = m_chartTitn->addLine(QStringLiteral("Protonation only"), QColor(0, 128, 0));
    m_experimental = m_chartTitn->addLine(QStringLiteral("Experimental curve"), QColor(0, 0, 255));
    m_titnMarks = m_chartTitn->addPoints(
        QStringLiteral("Not converged"), Qt::black, QScatterSeries::MarkerShapeRotatedRectangle, 9.0);
    m_chartTitn->setLeftRange(0, 14, 8);

    // The legend labels of the titration chart, in its top-left corner.
    auto* keys = new QWidget(m_chartTitn);
    keys->setObjectName(QStringLiteral("TitnKeys"));
    keys->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* kv = new QVBoxLayout(keys);
    kv->setContentsMargins(2, 2, 2, 2);
    kv->setSpacing(0);
    const auto key = [keys, kv](const QString& name, const QString& text, const QColor& colour) {
        auto* label = MakeLabel(text, keys, name);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        kv->addWidget(label);
        return label;
    };
    m_calcLabel = key(QStringLiteral("CalcLabel"), QStringLiteral("Titn.curve (calc) -------"), QColor(255, 0, 0));
    m_label1 = key(QStringLiteral("Label1"), QStringLiteral("Protonation only --------"), QColor(0, 128, 0));
    m_expLabel = key(QStringLiteral("ExpLabel"), QStringLiteral("Experimental curve ------"), QColor(0, 0, 255));
    m_expLabel->hide();
    // The keys follow the plot area whenever the chart lays itself out.
    connect(m_chartTitn->chart(), &QChart::plotAreaChanged, keys, [keys](const QRectF& plot) {
        keys->adjustSize();
        keys->move(static_cast<int>(plot.left()) + 4, static_cast<int>(plot.top()) + 2);
    });

    m_chartSpec = new ChartView(QStringLiteral("ChartSpec"), parent);
    m_chartSpec->setBottomRange(2.0, 12.0, 6);
    m_chartSpec->setLeftRange(0.0, 100.0, 6);
    m_chartSpec->setAxisTitles(QStringLiteral("pH"), QStringLiteral("% of ligand"));
    m_chartSpec->setLegendVisible(false);
    m_legend = new SpeciesLegend(m_chartSpec);

    m_note = MakeLabel(QString(), parent, QStringLiteral("ConvergenceNote"));

    // The answer panel of the curve-matching exercise.
    m_answerPanel = new QFrame(parent);
    m_answerPanel->setObjectName(QStringLiteral("AnswerPanel"));
    static_cast<QFrame*>(m_answerPanel)->setFrameShape(QFrame::Panel);
    static_cast<QFrame*>(m_answerPanel)->setFrameShadow(QFrame::Raised);
    m_answerPanel->setAutoFillBackground(true);
    auto* av = new QVBoxLayout(m_answerPanel);
    auto* answerMemo = new QPlainTextEdit(m_answerPanel);
    answerMemo->setObjectName(QStringLiteral("AnswerMemo"));
    answerMemo->setReadOnly(true);
    answerMemo->setPlainText(QStringLiteral("lg K(ML)=8.0\nlg K(ML2)=6.0\nlg K(M+HL)=5.0"));
    answerMemo->setFixedSize(answerMemo->fontMetrics().horizontalAdvance(QStringLiteral("lg K(M+HL)=5.0")) + 30,
        answerMemo->fontMetrics().lineSpacing() * 3 + 14);
    av->addWidget(answerMemo);
    auto* answerCancel = MakeButton(QStringLiteral("AnswerCancel"), QStringLiteral("Cancel"), m_answerPanel);
    av->addWidget(answerCancel);
    connect(answerCancel, &QPushButton::clicked, m_answerPanel, &QWidget::hide);
    m_answerPanel->hide();

    m_zoomPanel = new QFrame(parent);
    m_zoomPanel->setObjectName(QStringLiteral("ZoomPanel"));
    static_cast<QFrame*>(m_zoomPanel)->setFrameShape(QFrame::Panel);
    static_cast<QFrame*>(m_zoomPanel)->setFrameShadow(QFrame::Raised);
    m_zoomPanel->setAutoFillBackground(true);
    auto* zv = new QVBoxLayout(m_zoomPanel);
    zv->addWidget(MakeLabel(QStringLiteral("Right mouse button: drag the graph contents.\n"
                                           "Left button dragged from top left to bottom right: zoom.\n"
                                           "Left button dragged towards the top left: restore."),
        m_zoomPanel, QStringLiteral("ZoomMemo")));
    auto* zoomCancel = MakeButton(QStringLiteral("ZoomCancel"), QStringLiteral("Cancel"), m_zoomPanel);
    zv->addWidget(zoomCancel, 0, Qt::AlignRight);
    connect(zoomCancel, &QPushButton::clicked, m_zoomPanel, &QWidget::hide);
    m_zoomPanel->hide();
}

void TTitrations::chooseSystem(int number)
{
    m_acidsBox->setCurrentRow(number - 1);
    AcidsBoxClick();
}

void TTitrations::AcidsBoxClick()
{
    m_expLabel->hide();
    // Every system starts with the percentages of its first component (system 4: its metal).
    m_displayAs->setText(QStringLiteral("&Display as % M"));
    m_chartSpec->setAxisTitles(QStringLiteral("pH"),
        m_acidsBox->currentRow() == 3 ? QStringLiteral("% of Metal") : QStringLiteral("% of ligand"));
    assignvalues();
    DisplayGraphs();
}

void TTitrations::assignvalues()
{
    const int number = std::clamp(m_acidsBox->currentRow() + 1, 1, kSystemCount);
    (void)m_model.selectSystem(number);
    for (int b = 0; b < kBarCount; ++b) {
        const Bar which = static_cast<Bar>(b);
        const bool shown = BarShown(which, number);
        m_bars[U(b)]->setVisible(shown);
        m_labels[U(b)]->setVisible(shown);
        if (!shown)
            continue;
        const QuantityScale& scale = ScaleOf(kBars[U(b)].quantity);
        const int position = scale.position(m_model.value(kBars[U(b)].quantity));
        const QSignalBlocker blocker(m_bars[U(b)]);
        m_bars[U(b)]->setValue(position);
        m_labels[U(b)]->setText(BarLabelText(which, position));
    }
    m_matchingAction->setEnabled(number == 2);
    m_displayAs->setEnabled(number != 4);
    showMatchingControls();
    m_systemText = ToQString(kSystemTexts[U(number - 1)]).trimmed();
    rebuildSeries();
}

void TTitrations::showMatchingControls()
{
    m_matching = m_matchingAction->isChecked() && m_model.system().number == 2;
    m_helpMemo->setVisible(m_matching);
    m_answer->setVisible(m_matching);
    m_expLabel->setVisible(m_matching);
    if (auto* keys = m_chartTitn->findChild<QWidget*>(QStringLiteral("TitnKeys")))
        keys->adjustSize();
    if (!m_matching)
        m_answerPanel->hide();
    layoutCharts();
}

void TTitrations::rebuildSeries()
{
    // The species chart: the free component, then one line per species but the hydroxide.
    for (QLineSeries* line : m_speciesLines)
        if (line)
            m_chartSpec->chart()->removeSeries(line), line->deleteLater();
    m_speciesLines.fill(nullptr);
    if (m_specMarks) {
        m_chartSpec->chart()->removeSeries(m_specMarks);
        m_specMarks->deleteLater();
        m_specMarks = nullptr;
    }
    const TitrationSystem& system = m_model.system();
    QStringList names;
    std::vector<QColor> colours;
    const int display = system.number == 4 ? 0 : system.display;
    names << QStringLiteral("Free ") + ToQString(system.longNames[U(display)]);
    const int lines = system.ns; // free + ns − 1 species
    for (int k = 0; k + 1 < system.ns; ++k)
        names << ToQString(SpeciesName(system, k));
    for (int i = 0; i < lines; ++i) {
        colours.push_back(LineColour(i));
        m_speciesLines[U(i)] = m_chartSpec->addLine(names[i], LineColour(i));
    }
    m_speciesLineCount = lines;
    m_specMarks = m_chartSpec->addPoints(
        QStringLiteral("Not converged"), Qt::black, QScatterSeries::MarkerShapeRotatedRectangle, 9.0);
    for (QLegendMarker* marker : m_chartSpec->chart()->legend()->markers(m_specMarks))
        marker->setVisible(false);
    m_legend->setEntries(names, colours);
    m_legend->resize(m_legend->sizeHint());

    // The pie: the free percentage, then every species.
    m_pie->clear();
    for (int i = 0; i < lines; ++i) {
        QPieSlice* slice = m_pie->append(names[i], 0.0);
        slice->setColor(SeriesColour(i));
        slice->setBorderColor(QColor(96, 96, 96));
        slice->setLabelArmLengthFactor(0.08);
        QFont labelFont = slice->labelFont();
        labelFont.setPointSizeF(labelFont.pointSizeF() * 0.85);
        slice->setLabelFont(labelFont);
    }
    std::vector<QColor> sliceColours;
    for (int i = 0; i < lines; ++i)
        sliceColours.push_back(SeriesColour(i));
    m_pieLegend->setEntries(names, sliceColours);
    apply3D();
    layoutCharts();
}

void TTitrations::DisplayGraphs()
{
    m_model.recompute();
    const TitrationSystem& system = m_model.system();
    const Percentages& percentages = m_model.percentages();
    const SpeciesDistribution& distribution = m_model.distribution();
    int unconverged = 0;

    // Species chart: sweep points 1..50 (pH 2.2 to 12.0).
    QList<QPointF> points;
    points.reserve(kSweepPoints);
    QList<QPointF> marks;
    for (int i = 0; i < m_speciesLineCount; ++i) {
        points.clear();
        for (int j = 1; j < kSweepPoints; ++j) {
            const double y = i == 0 ? percentages.free[U(j)] : percentages.species[U(j)][U(i - 1)];
            points.append(QPointF(SpeciesDistribution::pH(j), std::isfinite(y) ? y : 0.0));
        }
        m_speciesLines[U(i)]->replace(points);
    }
    for (int j = 1; j < kSweepPoints; ++j)
        if (distribution.status[U(j)] != PointStatus::Converged) {
            ++unconverged;
            const double y = percentages.free[U(j)];
            marks.append(QPointF(SpeciesDistribution::pH(j), std::isfinite(y) ? y : 0.0));
        }
    m_specMarks->replace(marks);
    const QString specTitle = QString(17, QChar(' ')) + m_systemText;
    if (m_chartSpec->title() != specTitle)
        m_chartSpec->setTitle(specTitle);

    // Titration chart: points 1..N.
    const TitrationCurve& calc = m_model.titration();
    const TitrationCurve& protonation = m_model.protonationOnly();
    QList<QPointF> calcPoints;
    QList<QPointF> protonationPoints;
    QList<QPointF> experimentalPoints;
    marks.clear();
    for (int i = 1; i < calc.points(); ++i) {
        const double a = TitrationCurve::degree(i);
        calcPoints.append(QPointF(a, calc.pH[U(i)]));
        if (calc.status[U(i)] != PointStatus::Converged) {
            ++unconverged;
            marks.append(QPointF(a, calc.pH[U(i)]));
        }
        if (i < protonation.points()) {
            protonationPoints.append(QPointF(a, protonation.pH[U(i)]));
            if (protonation.status[U(i)] != PointStatus::Converged) {
                ++unconverged;
                marks.append(QPointF(a, protonation.pH[U(i)]));
            }
        }
        if (m_matching && i < kExperimentalPoints)
            experimentalPoints.append(QPointF(a, kExperimentalPH[U(i)]));
    }
    m_calc->replace(calcPoints);
    m_protonation->replace(protonationPoints);
    m_experimental->replace(experimentalPoints);
    m_titnMarks->replace(marks);
    const double lastDegree = TitrationCurve::degree(calc.steps);
    if (m_chartTitn->bottomAxis()->max() != lastDegree)
        m_chartTitn->setBottomRange(0.0, lastDegree);

    // ScrollBarK1 follows lg β of the first species; the hidden bar takes no part in system 4.
    if (system.number != 4) {
        const int position = static_cast<int>(std::lround(10.0 * system.lgBeta[0])) - 9;
        if (position != m_bars[U(static_cast<int>(Bar::K1))]->value())
            m_bars[U(static_cast<int>(Bar::K1))]->setValue(position);
    }

    const QString note
        = (unconverged == 0 ? QString()
                            : QStringLiteral("%1 point(s) did not converge within %2 Newton steps and show "
                                             "their last iterate (marked \u25c6).")
                                  .arg(unconverged)
                                  .arg(kIterationLimit));
    if (m_note->text() != note)
        m_note->setText(note);
    drawPie(false);
}

void TTitrations::drawPie(bool fromPieBar)
{
    if (m_pieBar->value() == 0) {
        const QSignalBlocker blocker(m_pieBar);
        m_pieBar->setValue(1);
    }
    const int j = PiePoint(m_pieBar->value());
    const double pH = SpeciesDistribution::pH(j);
    const QString pHText = QStringLiteral("pH=") + Fixed41(pH);
    if (m_pHsel->text() != pHText)
        m_pHsel->setText(pHText);
    const QString pieTitle = m_systemText + QStringLiteral(" at pH ") + Fixed41(pH);
    if (m_chartPie->title() != pieTitle)
        m_chartPie->setTitle(pieTitle);
    const Percentages& percentages = m_model.percentages();
    const QList<QPieSlice*> slices = m_pie->slices();
    for (int i = 0; i < slices.size(); ++i) {
        double v = i == 0 ? percentages.free[U(j)] : percentages.species[U(j)][U(i - 1)];
        if (!std::isfinite(v) || v < 0.0)
            v = 0.0;
        QPieSlice* slice = slices[i];
        slice->setValue(v);
        const QString label = PercentText(v);
        if (slice->label() != label)
            slice->setLabel(label);
        if (slice->isLabelVisible() != (v >= 0.5))
            slice->setLabelVisible(v >= 0.5);
        if (SeriesColour(i) == QColor(Qt::white)) {
            const QColor colour = fromPieBar ? QColor(0, 255, 255) : QColor(Qt::white);
            if (slice->color() != colour)
                slice->setColor(colour);
        }
        // Large slices carry their percentage inside, small ones beside them.
        const bool inside = v >= 12.0;
        const auto position = inside ? QPieSlice::LabelInsideHorizontal : QPieSlice::LabelOutside;
        if (slice->labelPosition() != position)
            slice->setLabelPosition(position);
        const QColor labelColour = inside && qGray(slice->color().rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
        if (slice->labelColor() != labelColour)
            slice->setLabelColor(labelColour);
    }
    std::vector<QColor> colours;
    for (QPieSlice* slice : slices)
        colours.push_back(slice->color());
    if (colours != m_pieLegend->colours())
        m_pieLegend->setEntries(m_pieLegend->names(), colours);
}

void TTitrations::barMoved(Bar which, int position)
{
    const std::size_t b = U(static_cast<int>(which));
    m_labels[b]->setText(BarLabelText(which, position));
    if (which == Bar::K1 && m_model.system().number == 4)
        return;
    const Quantity q = kBars[b].quantity;
    if (!m_model.setValue(q, ScaleOf(q).value(position)))
        return;
    DisplayGraphs();
}

void TTitrations::ScrollBarPieChange(int)
{
    drawPie(true);
}

void TTitrations::DisplayAsClick()
{
    if (m_model.system().number == 4)
        return;
    const bool toMetal = m_model.system().display == 0;
    (void)m_model.setDisplayComponent(toMetal ? 1 : 0);
    m_displayAs->setText(toMetal ? QStringLiteral("Display as % L ") : QStringLiteral("&Display as % M"));
    m_chartSpec->setAxisTitles(
        QStringLiteral("pH"), toMetal ? QStringLiteral("% of Metal") : QStringLiteral("% of Ligand"));
    rebuildSeries();
    DisplayGraphs();
}

void TTitrations::Show3DClick()
{
    m_3d = !m_3d;
    apply3D();
}

void TTitrations::apply3D()
{
    // The 3D look: shaded plot areas, thick lines with a drop shadow.
    for (ChartView* chart : { m_chartTitn, m_chartSpec }) {
        QChart* c = chart->chart();
        if (m_3d) {
            QLinearGradient shade(0, 0, 1, 1);
            shade.setCoordinateMode(QGradient::ObjectBoundingMode);
            shade.setColorAt(0.0, QColor(236, 236, 244));
            shade.setColorAt(1.0, QColor(200, 200, 214));
            c->setPlotAreaBackgroundBrush(shade);
            c->setPlotAreaBackgroundPen(QPen(QColor(110, 110, 130), 2));
        }
        c->setPlotAreaBackgroundVisible(m_3d);
        c->setDropShadowEnabled(m_3d);
        for (QAbstractSeries* series : c->series()) {
            if (auto* line = qobject_cast<QLineSeries*>(series);
                line && series->type() == QAbstractSeries::SeriesTypeLine) {
                QPen pen = line->pen();
                pen.setWidthF(m_3d ? 4.0 : 2.0);
                pen.setCapStyle(Qt::RoundCap);
                line->setPen(pen);
            }
        }
    }
    if (m_pie) {
        for (QPieSlice* slice : m_pie->slices())
            slice->setBorderWidth(m_3d ? 2 : 1);
        m_pie->setHoleSize(0.0);
        m_chartPie->chart()->setDropShadowEnabled(m_3d);
    }
}

void TTitrations::SimulateTitMenuClick()
{
    m_demo->show();
    m_demo->raise();
}

void TTitrations::CurveMatchingClick()
{
    showMatchingControls();
    DisplayGraphs();
}

void TTitrations::ZoomGraphsClick()
{
    m_zoomPanel->adjustSize();
    m_zoomPanel->move((m_central->width() - m_zoomPanel->width()) / 2, m_chartTitn->y() + 30);
    m_zoomPanel->show();
    m_zoomPanel->raise();
}

void TTitrations::AboutClick()
{
    m_program->showAbout();
}

void TTitrations::AnswerClick()
{
    m_answerPanel->adjustSize();
    const QPoint at = m_answer->mapTo(m_central, QPoint(m_answer->width() + 4, 0));
    m_answerPanel->move(std::min(at.x(), m_central->width() - m_answerPanel->width()), std::max(0, at.y() - 40));
    m_answerPanel->show();
    m_answerPanel->raise();
}

void TTitrations::CopyToClipboardClick()
{
    m_clipPanel->adjustSize();
    m_clipPanel->move((m_central->width() - m_clipPanel->width()) / 2, m_chartTitn->y() + 20);
    m_clipPanel->show();
    m_clipPanel->raise();
}

void TTitrations::PrintClick()
{
    m_printPanel->adjustSize();
    m_printPanel->move((m_central->width() - m_printPanel->width()) / 2, std::max(0, m_chartTitn->y() - 60));
    m_printPanel->show();
    m_printPanel->raise();
}

void TTitrations::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutCharts();
}

void TTitrations::layoutCharts()
{
    if (!m_central || !m_chartTitn)
        return;
    // Pie height 0.28 of the width beside the controls; below it the titration
    // chart (0.437 of the width) and the species chart side by side.
    const int w = m_central->width();
    const int h = m_central->height();
    const int noteHeight = m_note->sizeHint().height() + 4;
    const QSize controls = m_controls->sizeHint();
    const int pieHeight = std::max(static_cast<int>(0.28 * w), controls.height());
    m_controls->setGeometry(0, 0, controls.width(), pieHeight);
    const int barWidth = m_pieBar->sizeHint().width();
    const int pHWidth = m_pHsel->sizeHint().width();
    const int barLeft = controls.width() + std::max(0, (pHWidth - barWidth) / 2);
    m_pHsel->setGeometry(controls.width(), 2, pHWidth, m_pHsel->sizeHint().height());
    m_pieBar->setGeometry(
        barLeft, m_pHsel->sizeHint().height() + 4, barWidth, pieHeight - m_pHsel->sizeHint().height() - 8);
    const int pieLeft = controls.width() + pHWidth + 4;
    m_chartPie->setGeometry(pieLeft, 0, std::max(60, w - pieLeft - 12), pieHeight);
    const int chartHeight = std::max(80, h - pieHeight - noteHeight);
    const int titnWidth = static_cast<int>(0.437 * w);
    m_chartTitn->setGeometry(0, pieHeight, titnWidth, chartHeight);
    m_chartSpec->setGeometry(titnWidth + 4, pieHeight, std::max(80, w - titnWidth - 16), chartHeight);
    m_note->setGeometry(4, pieHeight + chartHeight, w - 8, noteHeight);

    // The legend picture in the species chart's right margin; the titration
    // keys in the top-left of its plot area.
    const QSize pieLegend = m_pieLegend->sizeHint();
    const int underTitle = QFontMetrics(m_chartPie->chart()->titleFont()).height() + 12;
    m_pieLegend->setGeometry(
        m_chartPie->width() - pieLegend.width() - 4, underTitle, pieLegend.width(), pieLegend.height());
    // The pie sits left of the centre, so that the title has the whole width.
    const double legendShare = (pieLegend.width() + 8.0) / std::max(1, m_chartPie->width());
    m_pie->setHorizontalPosition(std::max(0.3, 0.5 - legendShare / 2));
    const QSize legend = m_legend->sizeHint();
    m_legend->setGeometry(m_chartSpec->width() - legend.width() - 4, 24, legend.width(), legend.height());
    m_chartSpec->chart()->setMargins(QMargins(4, 4, legend.width() + 4, 4));
}

} // namespace veltrane::gradus
