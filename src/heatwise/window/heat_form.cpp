#include "heatwise/window/heat_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/number_field.h"
#include "common/window/string_grid.h"
#include "common/window/surface_window.h"
#include "common/window/tab_controls.h"
#include "common/window/widgets.h"
#include "heatwise/window/equation_pictures.h"
#include "heatwise/window/parameter_field.h"
#include "heatwise/window/progress_window.h"
#include "veltrane/version.h"

namespace veltrane::heatwise {

using namespace veltrane::window;

namespace {

QString AboutText()
{
    return QString("Heatwise: thermodynamic parameters of a chemical equilibrium in aqueous solution\r\n"
                   "(lg K298, DeltaH, DeltaS, DeltaCp, dDeltaCp/dT with their uncertainties)\r\n"
                   "from stability constants measured over a range of temperatures,\r\n"
                   "by eight equations from the Van't Hoff equation to the extended Clarke-Glew equation,\r\n"
                   "and lg K predicted over a range of temperatures from known parameters.\r\n\r\n"
                   "Heatwise, version ")
        + kVersion + "\r\npart of the Veltrane suite of programs for aqueous-solution chemistry";
}

const char* const kHelp
    = "\"Calculate thermodynamic parameters\": choose an equation and the weighting, open or type a data text "
      "(T in K, lg K and its error on each line; lines with < or > are comments), press \"  Calculate\". "
      "\"Transfer data\" takes the fitted parameters to \"Calculate equilibrium constants\", which predicts "
      "lg K over a range of temperatures. The full help is the page data/help/heatwise.html beside the "
      "program.";

// A radio group: buttons named `name`_0, `name`_1, … in a framed group.
QButtonGroup* RadioGroup(QWidget& frame, const QString& name, const QStringList& texts, int checked,
    QBoxLayout::Direction direction = QBoxLayout::TopToBottom)
{
    auto* layout = new QBoxLayout(direction, &frame);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(1);
    auto* group = new QButtonGroup(&frame);
    group->setObjectName(name);
    for (int i = 0; i < texts.size(); ++i) {
        auto* b = MakeRadio(name + "_" + QString::number(i), texts[i], i == checked, &frame);
        group->addButton(b, i);
        layout->addWidget(b);
    }
    return group;
}

// Room for "-1.234E-05" in the widget's font.
int ResultBoxWidth(const QWidget& w)
{
    return w.fontMetrics().horizontalAdvance("-1.234E-05") + 12;
}

// The program's monospace font at the size of the window's font.
QFont MonospaceFont(const QWidget& w)
{
    QFont f = w.font();
    f.setFamily("monospace");
    f.setStyleHint(QFont::Monospace);
    return f;
}

QLineEdit* ResultBox(const QString& name, QWidget* parent)
{
    auto* e = MakeLineEdit(name, {}, parent);
    e->setReadOnly(true);
    e->setFixedWidth(ResultBoxWidth(*e));
    return e;
}

} // namespace

THeatForm::THeatForm(QWidget* parent)
    : QMainWindow(parent)
    , m_program(*this, { "Heatwise", "Heatwise", AboutText(), kHelp, "About program" })
{
    setObjectName("THeatForm");
    setWindowTitle("A program to calculate temperature-dependent thermodynamic parameters of chemical equilibrium in "
                   "aqueous solutions");
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("PageControl1");
    m_tabs->addTab(buildTitlePage(), "Title");
    m_tabs->addTab(buildFitPage(), "Calculate thermodynamic parameters");
    m_tabs->addTab(buildPredictPage(), "Calculate equilibrium constants");
    setCentralWidget(m_tabs);
    m_progress = new TItterationsForm(this);
    m_calc.counter.setMonitor(m_progress);
    setUpDataDocument();
    buildMenus();
    m_tabs->setCurrentIndex(0);
    rg_modelClick();
    m_label13->setText("Used  RI method and  Weighted MLS");
}

THeatForm::~THeatForm() = default;

Model THeatForm::model() const
{
    return static_cast<Model>(std::max(0, m_rgModel->checkedId()));
}

Weighting THeatForm::weighting() const
{
    return m_rgMethod->checkedId() == 0 ? Weighting::NonWeighted : Weighting::Weighted;
}

EquationWindow& THeatForm::equationWindow()
{
    if (!m_equations)
        m_equations = new EquationWindow(this);
    return *m_equations;
}

QLineEdit* THeatForm::box(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}

bool THeatForm::fitPageShown() const
{
    return m_tabs->currentIndex() != 2;
}

QWidget* THeatForm::buildTitlePage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* layout = new QVBoxLayout(page);
    layout->addStretch(1);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    for (const char* line : { "A program to calculate thermodynamic", "parameters from stability constants",
             "over a range of temperatures in", " aqueous solutions", "using:" }) {
        auto* l = MakeLabel(line, page);
        l->setFont(big);
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    QFont names = font();
    names.setPointSizeF(names.pointSizeF() * 1.2);
    names.setItalic(true);
    for (const char* line : { "the Vant - Hoff equation,", "the isobar equation,", "the extended isobar equation,",
             "the Clarke - Glew equation,", "the  extended Clarke - Glew equation,", "the DQUANT equation,",
             "the Valentiner equation,", "the Blandamer - Robertson - Scott equation" }) {
        auto* l = MakeLabel(line, page);
        l->setFont(names);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet("color: navy;");
        layout->addWidget(l);
    }
    layout->addSpacing(12);
    auto* version = MakeLabel("Version 2.0", page);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    // The picture: the simplest and the most thorough of the equations.
    auto* picture = new QLabel(page);
    picture->setObjectName("TitlePicture");
    picture->setTextFormat(Qt::RichText);
    picture->setText("<table align='center'><tr><td valign='middle'>" + EquationHtml(Model::VantHoff, false)
        + "</td><td valign='middle' style='font-size:20pt'>&nbsp;&rarr;&nbsp;</td><td valign='middle'>"
        + EquationHtml(Model::ExtendedClarkeGlew, false) + "</td></tr></table>");
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    auto* caption = MakeLabel("from the simplest.........to a thorough quantitative treatment", page);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet("color: maroon;");
    layout->addWidget(caption);
    layout->addStretch(1);
    return page;
}

QWidget* THeatForm::buildFitPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet2");
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(4, 4, 4, 4);

    // 1., 2., 3.: model, data text, calculation
    auto* left = new QVBoxLayout;
    auto* modelFrame = MakeGroup("1. Choose calculation method", page, "GroupBox1");
    auto* modelRow = new QHBoxLayout(modelFrame);
    modelRow->setContentsMargins(4, 2, 4, 4);
    auto* modelList = new QWidget(modelFrame);
    modelList->setObjectName("rg_modelFrame");
    QStringList captions;
    for (int i = 0; i < kModelCount; ++i)
        captions << ModelCaption(static_cast<Model>(i));
    m_rgModel = RadioGroup(*modelList, "rg_model", captions, 1);
    modelRow->addWidget(modelList, 1);
    auto* equation = MakeButton("BitBtn9", "Equa-\ntion", modelFrame);
    equation->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    equation->setToolTip("The equation of the chosen method");
    equation->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    modelRow->addWidget(equation);
    left->addWidget(modelFrame);

    auto* fileFrame = MakeGroup("2. Open (or create) data file", page, "GroupBox2");
    auto* fileLayout = new QVBoxLayout(fileFrame);
    fileLayout->setContentsMargins(4, 2, 4, 4);
    fileLayout->setSpacing(2);
    auto* fileButtons = new QHBoxLayout;
    auto* open = MakeButton("BitBtn1", "Open data file", fileFrame);
    auto* create = MakeButton("CreateNewBtn", "Create new file", fileFrame);
    fileButtons->addWidget(open);
    fileButtons->addWidget(create);
    fileLayout->addLayout(fileButtons);
    fileLayout->addWidget(MakeLabel("Edit and save if necessary", fileFrame, "Label3"));
    auto* columnCaption = MakeLabel(QString::fromUtf8("T, K      lg K               σ(lg K)"), fileFrame, "Label4");
    columnCaption->setFont(MonospaceFont(*fileFrame));
    fileLayout->addWidget(columnCaption);
    m_reFile = new QTextEdit(fileFrame);
    m_reFile->setObjectName("re_file");
    m_reFile->setAcceptRichText(false);
    m_reFile->setLineWrapMode(QTextEdit::NoWrap);
    m_reFile->setFont(MonospaceFont(*fileFrame));
    fileLayout->addWidget(m_reFile, 1);
    m_saveData = MakeButton("SaveDataBtn", "Save data file", fileFrame);
    m_saveData->hide();
    fileLayout->addWidget(m_saveData);
    left->addWidget(fileFrame, 1);

    auto* calcFrame = MakeGroup("3. Calculate", page, "GroupBox3");
    auto* calcLayout = new QHBoxLayout(calcFrame);
    calcLayout->setContentsMargins(4, 2, 4, 4);
    m_calculate = MakeButton("CalculateParamBtn", "  Calculate", calcFrame);
    m_calculate->hide();
    calcLayout->addWidget(m_calculate);
    left->addWidget(calcFrame);
    auto* leftPanel = new QWidget(page);
    leftPanel->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    // As wide as the longest model name beside the equation button.
    leftPanel->setMaximumWidth(fontMetrics().horizontalAdvance("Blandamer-Robertson-Scott (BRS)")
        + equation->sizeHint().width() + 3 * fontMetrics().height() + 16);
    columns->addWidget(leftPanel, 0);

    // weighting, units, results
    auto* middle = new QVBoxLayout;
    auto* methodFrame = MakeGroup("Method of Least Squares (MLS)", page, "rg_methodFrame");
    m_rgMethod
        = RadioGroup(*methodFrame, "rg_method", { "non-weighted MLS", "   weighted MLS" }, 1, QBoxLayout::LeftToRight);
    middle->addWidget(methodFrame);
    auto* unitsFrame = MakeGroup("Temperature units on graph", page, "TempRadioGroupFrame");
    m_tempRadio = RadioGroup(
        *unitsFrame, "TempRadioGroup", { "1/T K", QString::fromUtf8("T, °C") }, 0, QBoxLayout::LeftToRight);
    middle->addWidget(unitsFrame);
    auto* hint = MakeLabel("Select weighting or temp. units - recalculate if necessary", page, "Label5");
    hint->setWordWrap(true);
    middle->addWidget(hint);

    auto* stats = MakeGroup("Statistics", page, "CalcParam_GraphPanel");
    auto* grid = new QGridLayout(stats);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    int row = 0;
    auto addPair = [&](const QString& label, const QString& name, int column) {
        grid->addWidget(MakeLabel(label, stats), row, column);
        grid->addWidget(ResultBox(name, stats), row, column + 1);
    };
    addPair(QString::fromUtf8("r²"), "Edit8", 0);
    addPair(QString::fromUtf8("S²"), "Edit9", 2);
    ++row;
    addPair(QString::fromUtf8("σ regr., %"), "Edit10", 0);
    addPair("F", "Edit1", 2);
    ++row;
    addPair("R", "Edit20", 0);
    addPair("R lim", "Edit19", 2);
    m_label125 = MakeLabel("", stats, "Label125");
    m_label125->setAlignment(Qt::AlignCenter);
    QFont bold = m_label125->font();
    bold.setBold(true);
    m_label125->setFont(bold);
    grid->addWidget(m_label125, row, 4);
    ++row;
    grid->addWidget(MakeLabel(QString::fromUtf8("σ"), stats), row, 2, Qt::AlignCenter);
    grid->addWidget(MakeLabel(QString::fromUtf8("ε, %"), stats, "Panel54"), row, 3, Qt::AlignCenter);
    ++row;
    struct ParameterRow {
        const char* label;
        const char* value;
        const char* sigma;
        const char* epsilon;
    };
    const ParameterRow parameterRows[] = {
        { "lg K298", "Edit18", "Edit17", nullptr },
        { "ΔH°, kJ/mol", "Edit2", "Edit5", "Edit4" },
        { "ΔS°, J/mol·K", "Edit3", "Edit6", "Edit11" },
        { "ΔCp°, J/mol·K", "Edit12", "Edit7", "Edit13" },
        { "dΔCp°/dT, J/mol·K²", "Edit14", "Edit15", "Edit16" },
    };
    // columns: label | value | σ | ε
    for (const auto& p : parameterRows) {
        grid->addWidget(MakeLabel(QString::fromUtf8(p.label), stats), row, 0);
        grid->addWidget(ResultBox(p.value, stats), row, 1);
        grid->addWidget(ResultBox(p.sigma, stats), row, 2);
        if (p.epsilon)
            grid->addWidget(ResultBox(p.epsilon, stats), row, 3);
        ++row;
    }
    m_panel27 = new QWidget(stats);
    m_panel27->setObjectName("Panel27");
    auto* brsRow = new QHBoxLayout(m_panel27);
    brsRow->setContentsMargins(0, 0, 0, 0);
    brsRow->addWidget(MakeLabel(QString::fromUtf8("d²ΔCp°/dT², J/mol·K³"), m_panel27, "Panel53"));
    brsRow->addStretch(1);
    brsRow->addWidget(MakeLabel(QString::fromUtf8("σ"), m_panel27));
    brsRow->addWidget(ResultBox("Edit21", m_panel27));
    m_statsGrid = grid;
    m_edit16Row = row - 1;
    grid->addWidget(m_panel27, row, 0, 1, 4);
    m_panel27->hide();
    middle->addWidget(stats);

    auto* buttons = new QGridLayout;
    auto* saveStats = MakeButton("BitBtn6", "Save statistics", page);
    auto* transfer = MakeButton("TransferBtn", "Transfer data", page);
    auto* qTest = MakeButton("QTestBtn", "Dixon-Q-test", page);
    auto* saveAll = MakeButton("SaveAllBtn", "Save all", page);
    auto* compare = MakeButton("CompareBtn", "Compare models", page);
    compare->setToolTip("Fit every equation the points allow and rank them by AICc");
    buttons->addWidget(saveStats, 0, 0);
    buttons->addWidget(transfer, 0, 1);
    buttons->addWidget(qTest, 1, 0);
    buttons->addWidget(saveAll, 1, 1);
    buttons->addWidget(compare, 2, 0, 1, 2);
    middle->addLayout(buttons);

    m_pnStat = new QGroupBox("Statistics 3D graph", page);
    m_pnStat->setObjectName("pn_stat");
    auto* statLayout = new QGridLayout(m_pnStat);
    statLayout->setContentsMargins(4, 2, 4, 4);
    m_bbStat = MakeButton("Bb_stat", "Statistic", m_pnStat);
    statLayout->addWidget(m_bbStat, 0, 0, 3, 1);
    const char* statNames[] = { "rb_lgK", "rb_DeltaH", "rb_DeltaS", "rb_DeltaCp", "rb_dDeltaCpdT" };
    const char* statTexts[] = { "lg K", "ΔH°", "ΔS°", "ΔCp°", "dΔCp°/dT" };
    for (std::size_t i = 0; i < m_rbStat.size(); ++i) {
        // Check boxes in look and use: two of them are chosen together.
        m_rbStat[i] = MakeRadio(statNames[i], QString::fromUtf8(statTexts[i]), false, m_pnStat);
        m_rbStat[i]->setAutoExclusive(false);
        // Three to a column, after the button's column.
        const int n = static_cast<int>(i);
        statLayout->addWidget(m_rbStat[i], n % 3, 1 + n / 3);
        connect(m_rbStat[i], &QRadioButton::clicked, this, [this] { rb_lgKClick(); });
    }
    m_pnStat->hide();
    middle->addWidget(m_pnStat);
    middle->addStretch(1);
    auto* middlePanel = new QWidget(page);
    middlePanel->setLayout(middle);
    middle->setContentsMargins(0, 0, 0, 0);
    // The widest parameter name beside three result boxes.
    middlePanel->setMaximumWidth(fontMetrics().horizontalAdvance(QString::fromUtf8("dΔCp°/dT, J/mol·K²"))
        + 3 * ResultBoxWidth(*middlePanel) + 2 * fontMetrics().height() + 30);
    columns->addWidget(middlePanel, 0);

    // the two charts
    auto* right = new QVBoxLayout;
    m_label13 = MakeLabel("Used  RI method and  Weighted MLS", page, "Label13");
    m_label13->setAlignment(Qt::AlignCenter);
    right->addWidget(m_label13);
    m_lgKChart = new ChartView("lgKChart", page);
    m_lgKChart->setAxisTitles({}, "lg K");
    m_lgKChart->addPoints("lg K", Qt::blue, QScatterSeries::MarkerShapeRotatedRectangle, 9)->setObjectName("Series2");
    m_lgKChart->addLine("Fit", QColor(0, 160, 0), 2)->setObjectName("Series1");
    m_lgKChart->addLine("Lower limit", QColor(200, 120, 0), 1)->setObjectName("Series3");
    m_lgKChart->addLine("Upper limit", QColor(200, 120, 0), 1)->setObjectName("Series4");
    m_lgKChart->addPoints("Q-test", Qt::red, QScatterSeries::MarkerShapeTriangle, 13)->setObjectName("Series5");
    m_lgKChart->setLegendVisible(false);
    m_lgKChart->bottomAxis()->setLabelFormat("%.5f");
    right->addWidget(m_lgKChart, 1);
    m_label271 = MakeLabel("1/T, K-1", page, "Label271");
    m_label271->setAlignment(Qt::AlignCenter);
    right->addWidget(m_label271);
    m_statisticsChart = new ChartView("StatisticsChart", page);
    m_statisticsChart->setTitle("Analysis of regression residues");
    m_statisticsChart->setAxisTitles({}, QString::fromUtf8("Δ lg K"));
    m_statisticsChart->addPoints("Residuals", Qt::blue, QScatterSeries::MarkerShapeRotatedRectangle, 9)
        ->setObjectName("FastLineSeries1");
    m_statisticsChart->addLine("Zero line", Qt::red, 2)->setObjectName("FastLineSeries4");
    m_statisticsChart->addPoints("Q-test", Qt::red, QScatterSeries::MarkerShapeTriangle, 13)->setObjectName("Series6");
    m_statisticsChart->setLegendVisible(false);
    m_statisticsChart->bottomAxis()->setLabelFormat("%.5f");
    right->addWidget(m_statisticsChart, 1);
    m_label272 = MakeLabel("1/T, K-1", page, "Label272");
    m_label272->setAlignment(Qt::AlignCenter);
    right->addWidget(m_label272);
    auto* graphButtons = new QHBoxLayout;
    auto* saveMain = MakeButton("BitBtn5", "Save main graph", page);
    auto* saveResidual = MakeButton("BitBtn8", "Save residual graph", page);
    graphButtons->addWidget(saveMain);
    graphButtons->addWidget(saveResidual);
    right->addLayout(graphButtons);
    columns->addLayout(right, 1);

    connect(open, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(create, &QPushButton::clicked, this, [this] { CreateNewBtnClick(); });
    connect(m_saveData, &QPushButton::clicked, this, [this] { SaveDataBtnClick(); });
    connect(m_calculate, &QPushButton::clicked, this, [this] { CalculateParamBtnClick(); });
    connect(equation, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    connect(compare, &QPushButton::clicked, this, [this] { CompareBtnClick(); });
    connect(m_rgModel, &QButtonGroup::idClicked, this, [this] { rg_modelClick(); });
    connect(m_rgMethod, &QButtonGroup::idClicked, this, [this] { rg_modelClick(); });
    connect(m_tempRadio, &QButtonGroup::idClicked, this, [this] { TempRadioGroupClick(); });
    connect(saveStats, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(transfer, &QPushButton::clicked, this, [this] { TransferBtnClick(); });
    connect(qTest, &QPushButton::clicked, this, [this] { QTestBtnClick(); });
    connect(saveAll, &QPushButton::clicked, this, [this] { SaveAllBtnClick(); });
    connect(m_bbStat, &QPushButton::clicked, this, [this] { Bb_statClick(); });
    connect(saveMain, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(saveResidual, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
    return page;
}

QWidget* THeatForm::buildPredictPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet3");
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(4, 4, 4, 4);
    auto* left = new QVBoxLayout;

    auto* inputs = MakeGroup("Input known parameters and uncertainties OR", page, "GroupBox4");
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->setVerticalSpacing(2);
    auto* transfer = MakeButton("BitBtn2", "transfer from previous page.", inputs);
    grid->addWidget(transfer, 0, 0, 1, 4);
    grid->addWidget(MakeLabel("value", inputs), 1, 1, Qt::AlignCenter);
    grid->addWidget(MakeLabel(QString::fromUtf8("σ"), inputs), 1, 2, Qt::AlignCenter);
    // Each parameter by its label, with the name of its uncertainty.
    struct ParameterBox {
        const char* label;
        const char* unit;
        const char* value;
        const char* sigmaLabel;
    };
    const ParameterBox boxes[] = {
        { "lg K298", "", "ed1", "σ(lg K298)" },
        { "ΔH°", "kJ/mol", "ed2", "σ(ΔH°)" },
        { "ΔS°", "J/(mol·K)", "Ed3", "σ(ΔS°)" },
        { "ΔCp°", "J/(mol·K)", "Ed4", "σ(ΔCp°)" },
        { "dΔCp°/dT", "", "Ed5", "σ(dΔCp°/dT)" },
        { "d²ΔCp°/dT²", "", "Ed6", "σ(d²ΔCp°/dT²)" },
    };
    const char* radioNames[] = { "rb_2DeltaH", "rb_2DeltaS", "rb_2DeltaCp", "rb_2dDeltaCpdT", "rb_2d2DeltaCpdT" };
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const ParameterBox& b = boxes[i];
        const QString unit = QString::fromUtf8(b.unit);
        const QString label = QString::fromUtf8(b.label) + (unit.isEmpty() ? QString() : ", " + unit);
        // One row of the grid per parameter, under the two heading rows.
        const int row = static_cast<int>(i) + 2;
        grid->addWidget(MakeLabel(label, inputs), row, 0);
        // A parameter may have either sign; an uncertainty is never negative.
        m_values[i] = new ParameterField(
            b.value, NumberRule { .label = QString::fromUtf8(b.label), .unit = unit, .negativeAllowed = true }, inputs);
        m_sigmas[i] = new ParameterField("ErEd" + QString::number(i + 1),
            NumberRule { .label = QString::fromUtf8(b.sigmaLabel), .unit = unit }, inputs);
        m_values[i]->setMaximumWidth(ResultBoxWidth(*m_values[i]));
        m_sigmas[i]->setMaximumWidth(ResultBoxWidth(*m_sigmas[i]));
        grid->addWidget(m_values[i], row, 1);
        grid->addWidget(m_sigmas[i], row, 2);
        connect(m_values[i], &QLineEdit::textChanged, this, [this] { predictionInputChanged(); });
        connect(m_sigmas[i], &QLineEdit::textChanged, this, [this] { predictionInputChanged(); });
        if (i > 0) {
            m_rb2[i - 1] = MakeRadio(radioNames[i - 1], "3D", false, inputs);
            m_rb2[i - 1]->setAutoExclusive(false);
            m_rb2[i - 1]->setToolTip("Draw lg K over temperature and this parameter in 3D");
            m_rb2[i - 1]->hide();
            grid->addWidget(m_rb2[i - 1], row, 3);
            connect(m_rb2[i - 1], &QRadioButton::clicked, this, [this, i](bool checked) {
                for (std::size_t j = 0; j < m_rb2.size(); ++j)
                    if (j != i - 1 && checked)
                        m_rb2[j]->setChecked(false);
            });
        }
    }
    left->addWidget(inputs);

    auto* range = MakeGroup("Temperature range", page, "GroupBox5");
    auto* rangeLayout = new QGridLayout(range);
    rangeLayout->setContentsMargins(4, 2, 4, 4);
    // The rules follow the units chosen (setTemperatureRules).
    m_tBeg = MakeRangeEdit("TBeg", "273", NumberRule {}, range);
    m_tEnd = MakeRangeEdit("TEnd", "373", NumberRule {}, range);
    rangeLayout->addWidget(m_tBeg, 0, 0);
    rangeLayout->addWidget(MakeLabel(QString::fromUtf8("–"), range), 0, 1);
    rangeLayout->addWidget(m_tEnd, 0, 2);
    rangeLayout->setColumnStretch(3, 1); // the two ends side by side
    auto* unitsFrame = MakeGroup("Units", range, "TempUnitsFrame");
    m_tempUnits
        = RadioGroup(*unitsFrame, "TempUnitsRadioGroup", { "K", QString::fromUtf8("°C") }, 0, QBoxLayout::LeftToRight);
    rangeLayout->addWidget(unitsFrame, 1, 0, 1, 4);
    setTemperatureRules();
    left->addWidget(range);

    auto* rangeFrame = MakeGroup("Range", page, "RangeFrame");
    m_rangeGroup = RadioGroup(*rangeFrame, "RangeRadioGroup", { "first point only", "complete range" }, 1);
    left->addWidget(rangeFrame);
    auto* confidenceFrame = MakeGroup("Confidence intervals", page, "ConfidenceFrame");
    m_confidence = RadioGroup(
        *confidenceFrame, "ConfidenceRadioGroup", { "with confidence interval", "without confidence interval" }, 0);
    left->addWidget(confidenceFrame);

    auto* pointsRow = new QHBoxLayout;
    pointsRow->addWidget(MakeLabel("Number of points", page, "Label30"));
    m_points = new QComboBox(page);
    m_points->setObjectName("cb_points");
    m_points->setEditable(true);
    for (int n = 5; n <= 60; n += 5)
        m_points->addItem(QString::number(n));
    // The number typed is used as typed: no completion from the list, and
    // Enter does not add it to the list.
    m_pointsField = new NumberField("cb_points", "10",
        NumberRule {
            .label = "Number of points", .wholeNumber = true, .min = 0.0, .max = double(kMaxPredictionPoints) },
        m_points);
    m_points->setLineEdit(m_pointsField);
    m_points->setCompleter(nullptr);
    m_points->setInsertPolicy(QComboBox::NoInsert);
    m_points->setCurrentText("10");
    pointsRow->addWidget(m_points);
    left->addLayout(pointsRow);

    auto* valuesFrame = MakeGroup("Range of values", page, "GroupBox6");
    auto* valuesLayout = new QHBoxLayout(valuesFrame);
    valuesLayout->setContentsMargins(4, 2, 4, 4);
    m_cbRange = MakeCheck("cb_range", "", false, valuesFrame);
    m_sbRange = MakeScrollBar("sb_range", Qt::Horizontal, 2, 100, 2, valuesFrame);
    m_label35 = MakeLabel("2 %", valuesFrame, "Label35");
    m_label35->setMinimumWidth(m_label35->fontMetrics().horizontalAdvance("100 %") + 4);
    valuesLayout->addWidget(m_cbRange);
    valuesLayout->addWidget(m_sbRange, 1);
    valuesLayout->addWidget(m_label35);
    left->addWidget(valuesFrame);

    auto* buttons = new QGridLayout;
    auto* calculate = MakeButton("CalculateKvTBtn", "Calculate", page);
    auto* saveGraph = MakeButton("BitBtn12", "Save graph", page);
    auto* saveAll = MakeButton("BitBtn15", "Save all", page);
    auto* saveTable = MakeButton("BitBtn10", "Save table", page);
    buttons->addWidget(calculate, 0, 0);
    buttons->addWidget(saveGraph, 0, 1);
    buttons->addWidget(saveAll, 1, 0);
    buttons->addWidget(saveTable, 1, 1);
    left->addLayout(buttons);
    left->addStretch(1);
    auto* leftPanel = new QWidget(page);
    leftPanel->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    // Two number boxes beside each parameter name and its 3D choice.
    leftPanel->setMaximumWidth(fontMetrics().horizontalAdvance("transfer from previous page.") * 2);
    columns->addWidget(leftPanel, 0);

    auto* right = new QVBoxLayout;
    m_tbl = MakeStringGrid("tbl", { 5, 1, 0, 1, 90, false }, page);
    const QStringList heads = { QString::fromUtf8("T,°K"), "lgK", QString::fromUtf8("σ(lgK)"),
        QString::fromUtf8("lgKmin"), QString::fromUtf8("lgKmax") };
    SetRow(*m_tbl, 0, heads);
    right->addWidget(m_tbl, 2);
    m_chart2 = new ChartView("Chart2", page);
    m_chart2->setTitle("Predicted dependence of equilibrium constants on temperature");
    m_chart2->setAxisTitles({}, "lg K");
    m_chart2->addPoints("lg K", Qt::blue, QScatterSeries::MarkerShapeCircle, 7)->setObjectName("PointSeries1");
    m_chart2->addLine("lg K", Qt::blue, 2)->setObjectName("LineSeries1");
    m_chart2->addLine("lg K min", QColor(200, 120, 0), 1)->setObjectName("FastLineSeries3");
    m_chart2->addLine("lg K max", QColor(200, 120, 0), 1)->setObjectName("FastLineSeries7");
    m_chart2->setLegendVisible(false);
    right->addWidget(m_chart2, 3);
    m_label232 = MakeLabel(QString::fromUtf8("T, °K"), page, "Label232");
    m_label232->setAlignment(Qt::AlignCenter);
    right->addWidget(m_label232);
    columns->addLayout(right, 1);

    connect(transfer, &QPushButton::clicked, this, [this] { TransferBtnClick(); });
    connect(calculate, &QPushButton::clicked, this, [this] { CalculateKvTBtnClick(); });
    connect(saveGraph, &QPushButton::clicked, this, [this] { BitBtn12Click(); });
    connect(saveAll, &QPushButton::clicked, this, [this] { BitBtn15Click(); });
    connect(saveTable, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
    connect(m_sbRange, &QScrollBar::valueChanged, this, [this] { sb_rangeChange(); });
    connect(m_tBeg, &QLineEdit::textChanged, this, [this] { predictionInputChanged(); });
    connect(m_tEnd, &QLineEdit::textChanged, this, [this] { predictionInputChanged(); });
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { predictionInputChanged(); });
    connect(m_tempUnits, &QButtonGroup::idClicked, this, [this](int id) {
        m_label232->setText(id == 1 ? QString::fromUtf8("T, °C") : QString::fromUtf8("T, °K"));
        setTemperatureRules();
        predictionInputChanged();
    });
    return page;
}

void THeatForm::buildMenus()
{
    QMenuBar& bar = *menuBar();
    // The data text is the window's document: New, Open and Save work on it,
    // with the recent files, before Print and Exit.
    window::FileCommands commands;
    commands.newFile = [this] { CreateNewBtnClick(); };
    commands.open = [this] { BitBtn1Click(); };
    commands.save = [this] { saveDataText(); };
    commands.saveAs = [this] { SaveDataBtnClick(); };
    commands.print = [this] { Print1Click(); };
    commands.exit = [this] { close(); };
    m_program.addFileMenu(bar, "&File", commands);
    m_program.buildMenus(bar,
        {
            { "Tools1", "&Tools", {}, {}, {},
                {
                    { "Notepad1", "&Notepad", [this] { m_program.startTextEditor(); } },
                    { "Calculator1", "&Calculator", [this] { m_program.startCalculator(); } },
                } },
            m_program.helpMenu("&About program"),
        });
}

void THeatForm::About1Click()
{
    m_program.showAbout();
}

} // namespace veltrane::heatwise
