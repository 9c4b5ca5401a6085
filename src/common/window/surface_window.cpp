#include "common/window/surface_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/window/graph3d_panel.h"
#include "common/window/messages.h"
#include "common/window/picture_files.h"
#include "common/window/program_window.h"
#include "common/window/user_dialogs.h"
#include "common/window/widgets.h"

namespace veltrane::window {
namespace {

constexpr int kSaveWidth = 369, kSaveHeight = 393;
constexpr int kTitleWidth = 353, kTitleHeight = 34;
constexpr int kPanelWidth = 367, kPanelHeight = 329;
constexpr int kLeftWidth = 166;

// The window's buttons are small and never the default of the dialog.
QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    QPushButton* b = MakeButton(name, text, parent);
    b->setAutoDefault(false);
    b->setMinimumWidth(10);
    return b;
}

template <class Layout>
Layout* tight(Layout* layout)
{
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(1);
    return layout;
}

std::array<float, 3> glColour(const QColor& c)
{
    return { static_cast<float>(c.redF()), static_cast<float>(c.greenF()), static_cast<float>(c.blueF()) };
}

QColor qColour(const std::array<float, 3>& c)
{
    return QColor::fromRgbF(std::clamp(c[0], 0.0f, 1.0f), std::clamp(c[1], 0.0f, 1.0f), std::clamp(c[2], 0.0f, 1.0f));
}

} // namespace

Tfrm_3DG::Tfrm_3DG(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("Tfrm_3DG");
    setWindowTitle("Statistic 3D-Graph");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls();
    InitGraph3D(*m_grf3D, m_grf3D->font(), kPanelHeight, m_graph, { 1, 1, 1, 1 });
    RotateGraph3D(m_graph, static_cast<float>(m_sbX->value()), static_cast<float>(m_sbY->value()),
        static_cast<float>(m_sbZ->value()));
}

Tfrm_3DG::~Tfrm_3DG()
{
    ReleaseGraph3D(m_graph);
}

void Tfrm_3DG::buildControls()
{
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    auto* left = new QWidget(this);
    left->setFixedWidth(kLeftWidth);
    auto* leftLayout = tight(new QVBoxLayout(left));
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(2);

    // Plot style and planes.
    auto* plots = MakeGroup("Standart Plots", left);
    auto* plotsLayout = tight(new QVBoxLayout(plots));
    auto* rbFill = MakeRadio("rb_fill", "Filed", true, plots);
    auto* rbMesh = MakeRadio("rb_mesh", "Mesh", false, plots);
    auto* rbPoints = MakeRadio("rb_points", "Points", false, plots);
    for (QRadioButton* r : { rbFill, rbMesh, rbPoints })
        plotsLayout->addWidget(r);
    auto setMode = [this](PolygonMode mode) {
        m_graph.polygonMode = mode;
        redraw();
    };
    connect(rbFill, &QRadioButton::clicked, this, [=] { setMode(PolygonMode::Filled); });
    connect(rbMesh, &QRadioButton::clicked, this, [=] { setMode(PolygonMode::Lines); });
    connect(rbPoints, &QRadioButton::clicked, this, [=] { setMode(PolygonMode::Points); });

    auto* planes = MakeGroup("Planes", left);
    auto* planesLayout = tight(new QVBoxLayout(planes));
    const char* planeBoxes[] = { "cbXY", "cb_xz", "cb_yz" };
    const char* planeNames[] = { "XY", "XZ", "YZ" };
    for (std::size_t p = 0; p < m_graph.planes.size(); ++p) {
        auto* box = MakeCheck(planeBoxes[p], planeNames[p], true, planes);
        planesLayout->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, p](bool on) {
            m_graph.planes[p].visible = on;
            redraw();
        });
    }
    auto* row1 = new QHBoxLayout;
    row1->setSpacing(2);
    row1->addWidget(plots);
    row1->addWidget(planes);
    leftLayout->addLayout(row1);

    auto* planeColours = MakeGroup("Color of planes", left);
    auto* planeColoursLayout = tight(new QGridLayout(planeColours));
    const char* planeButtons[] = { "bb_ColorXY", "BitBtn9", "BitBtn10" };
    for (std::size_t p = 0; p < m_graph.planes.size(); ++p) {
        auto* b = button(planeButtons[p], planeNames[p], planeColours);
        planeColoursLayout->addWidget(b, 0, static_cast<int>(p));
        connect(b, &QPushButton::clicked, this, [this, p] { choosePlaneColour(p); });
    }
    auto* shaded = MakeCheck("cb_Shaded", "Shaded", true, planeColours);
    auto* outline = MakeCheck("cb_outline", "Outline", false, planeColours);
    planeColoursLayout->addWidget(shaded, 1, 0, 1, 2);
    planeColoursLayout->addWidget(outline, 1, 2, 1, 1);
    connect(shaded, &QCheckBox::clicked, this, [this](bool on) {
        for (TPlane3D& plane : m_graph.planes)
            plane.filled = on;
        redraw();
    });
    connect(outline, &QCheckBox::clicked, this, [this](bool on) {
        m_graph.outline = on;
        redraw();
    });
    leftLayout->addWidget(planeColours);

    // Axes and labels.
    auto* axis = MakeGroup("Axis", left);
    auto* axisLayout = tight(new QVBoxLayout(axis));
    const char* axisBoxes[] = { "cb_vX", "cb_vY", "cb_vZ" };
    const char* axisNames[] = { "X", "Y", "Z" };
    for (std::size_t a = 0; a < m_graph.axes.size(); ++a) {
        auto* box = MakeCheck(axisBoxes[a], axisNames[a], true, axis);
        axisLayout->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, a](bool on) {
            m_graph.axes[a].visible = on;
            redraw();
        });
    }
    auto* labels = MakeGroup("Labels", left);
    auto* labelsLayout = tight(new QGridLayout(labels));
    m_labelBoxes = { MakeCheck("cb_X", "X", true, labels), MakeCheck("cb_Y", "Y", true, labels),
        MakeCheck("cb_Z", "Z1", true, labels), MakeCheck("cb_Z2", "Z2", false, labels) };
    labelsLayout->addWidget(m_labelBoxes[0], 0, 0);
    labelsLayout->addWidget(m_labelBoxes[1], 0, 1);
    labelsLayout->addWidget(m_labelBoxes[2], 1, 0);
    labelsLayout->addWidget(m_labelBoxes[3], 1, 1);
    for (std::size_t l = 0; l < m_labelBoxes.size(); ++l) {
        connect(m_labelBoxes[l], &QCheckBox::clicked, this, [this, l](bool on) {
            if (l < m_graph.labels.size())
                m_graph.labels[l] = on;
            else
                m_graph.secondZAxis = on;
            redraw();
        });
    }
    auto* all = MakeCheck("cb_all", "All", false, labels);
    labelsLayout->addWidget(all, 2, 0, 1, 2);
    connect(all, &QCheckBox::clicked, this, [this](bool on) {
        for (QCheckBox* box : m_labelBoxes)
            box->setChecked(on);
        m_graph.labels = { on, on, on };
        m_graph.secondZAxis = on;
        redraw();
    });
    auto* row3 = new QHBoxLayout;
    row3->setSpacing(2);
    row3->addWidget(axis);
    row3->addWidget(labels);
    leftLayout->addLayout(row3);

    // Fonts and colours of the axes.
    auto* fonts = MakeGroup("Font", left);
    auto* fontsLayout = tight(new QHBoxLayout(fonts));
    const char* fontButtons[] = { "BitBtn2", "BitBtn3", "BitBtn4" };
    const char* fontLabels[] = { "fntX", "fntY", "fntZ" };
    for (std::size_t a = 0; a < m_fontLabels.size(); ++a) {
        auto* b = button(fontButtons[a], axisNames[a], fonts);
        b->setMinimumWidth(10);
        fontsLayout->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, a] { chooseAxisFont(a); });
        m_fontLabels[a] = new QLabel(axisNames[a], this);
        m_fontLabels[a]->setObjectName(fontLabels[a]);
        m_fontLabels[a]->hide();
    }
    auto* colours = MakeGroup("Color", left);
    auto* coloursLayout = tight(new QHBoxLayout(colours));
    const char* colourButtons[] = { "BitBtn8", "BitBtn11", "BitBtn12" };
    for (std::size_t a = 0; a < m_graph.axes.size(); ++a) {
        auto* b = button(colourButtons[a], axisNames[a], colours);
        b->setMinimumWidth(10);
        coloursLayout->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, a] { chooseAxisColour(a); });
    }
    auto* row4 = new QHBoxLayout;
    row4->setSpacing(2);
    row4->addWidget(fonts);
    row4->addWidget(colours);
    leftLayout->addLayout(row4);

    // Data spread and grid.
    auto* spread = new QFrame(left);
    spread->setFrameShape(QFrame::StyledPanel);
    auto* spreadLayout = tight(new QGridLayout(spread));
    m_dataScaling = new QLabel("Data Scaling", spread);
    m_captionX = new QLabel("% X", spread);
    m_captionY = new QLabel("% Y", spread);
    m_sbSx = MakeScrollBar("sb_sx", Qt::Horizontal, 2, 90, 10, spread);
    m_sbSy = MakeScrollBar("sb_sy", Qt::Horizontal, 2, 90, 10, spread);
    m_lbX = new QLabel("10%", spread);
    m_lbX->setObjectName("lb_x");
    m_lbY = new QLabel("10%", spread);
    m_lbY->setObjectName("lb_y");
    for (QLabel* l : { m_lbX, m_lbY })
        l->setMinimumWidth(QFontMetrics(small).horizontalAdvance("100%") + 2);
    spreadLayout->addWidget(m_dataScaling, 0, 0, 1, 3);
    spreadLayout->addWidget(m_captionX, 1, 0);
    spreadLayout->addWidget(m_sbSx, 1, 1);
    spreadLayout->addWidget(m_lbX, 1, 2);
    spreadLayout->addWidget(m_captionY, 2, 0);
    spreadLayout->addWidget(m_sbSy, 2, 1);
    spreadLayout->addWidget(m_lbY, 2, 2);
    connect(m_sbSx, &QScrollBar::valueChanged, this, &Tfrm_3DG::spreadChanged);
    connect(m_sbSy, &QScrollBar::valueChanged, this, &Tfrm_3DG::spreadChanged);
    leftLayout->addWidget(spread);

    auto* surfaceGrid = MakeGroup("Surface Grid", left);
    auto* gridLayout = tight(new QHBoxLayout(surfaceGrid));
    gridLayout->addWidget(new QLabel("Smoothing", surfaceGrid));
    m_sbSmooth = MakeScrollBar("sb_smooth", Qt::Horizontal, 22, 200, 55, surfaceGrid);
    gridLayout->addWidget(m_sbSmooth, 1);
    connect(m_sbSmooth, &QScrollBar::valueChanged, this, &Tfrm_3DG::spreadChanged);
    leftLayout->addWidget(surfaceGrid);

    auto* gradients = MakeGroup("Gradient Plots", left);
    auto* gradientsLayout = tight(new QGridLayout(gradients));
    auto* surfaceColour = button("BitBtn7", "Color", gradients);
    auto* full = MakeRadio("rb_full", "Full Spectrum", false, gradients);
    auto* rtb = MakeRadio("rb_rtb", "Red to Blue", false, gradients);
    auto* gray = MakeRadio("rb_gray", "Gray", false, gradients);
    gradientsLayout->addWidget(full, 0, 0);
    gradientsLayout->addWidget(surfaceColour, 0, 1, 2, 1);
    gradientsLayout->addWidget(rtb, 1, 0);
    gradientsLayout->addWidget(gray, 2, 0);
    m_gradients = new QButtonGroup(this);
    m_gradients->addButton(full, 1);
    m_gradients->addButton(rtb, 2);
    m_gradients->addButton(gray, 3);
    connect(m_gradients, &QButtonGroup::idClicked, this, &Tfrm_3DG::setColouring);
    connect(surfaceColour, &QPushButton::clicked, this, &Tfrm_3DG::chooseSurfaceColour);
    leftLayout->addWidget(gradients);

    // Scaling of the data (for owners that transform their ranges).
    m_scaling = MakeGroup("Scaling", left);
    auto* scalingLayout = tight(new QGridLayout(m_scaling));
    const char* scaleNames[3][3] = { { "rb_xAuto", "rb_xLog", "rb_xExp" }, { "rb_YAuto", "rb_Ylog", "rb_Yexp" },
        { "rb_ZAuto", "rb_Zlog", "rb_ZExp" } };
    const char* scaleTexts[] = { "Auto", "Log", "Sqr" };
    const int scaleModes[] = { 2, 0, 1 };
    for (std::size_t a = 0; a < m_scaleButtons.size(); ++a) {
        // One row of the grid per axis, one column per mode after the axis name.
        const int row = static_cast<int>(a);
        scalingLayout->addWidget(new QLabel(axisNames[a], m_scaling), row, 0);
        auto* groupOfAxis = new QButtonGroup(m_scaling);
        for (std::size_t m = 0; m < m_scaleButtons[a].size(); ++m) {
            auto* r = MakeRadio(scaleNames[a][m], scaleTexts[m], m == 0, m_scaling);
            m_scaleButtons[a][m] = r;
            groupOfAxis->addButton(r);
            scalingLayout->addWidget(r, row, static_cast<int>(m) + 1);
            connect(r, &QRadioButton::clicked, this, [this, a, mode = scaleModes[m]] { scalingChosen(a, mode); });
        }
    }
    m_scaling->hide();
    leftLayout->addWidget(m_scaling);

    auto* copyPrint = new QHBoxLayout;
    auto* copy = button("BitBtn5", "Copy", left);
    auto* print = button("BitBtn6", "Print", left);
    copyPrint->addWidget(copy);
    copyPrint->addWidget(print);
    connect(copy, &QPushButton::clicked, this, &Tfrm_3DG::BitBtn5Click);
    connect(print, &QPushButton::clicked, this, &Tfrm_3DG::BitBtn6Click);
    leftLayout->addLayout(copyPrint);
    leftLayout->addStretch(1);

    // The picture: title over the drawing panel.
    auto* right = new QWidget(this);
    auto* rightLayout = new QGridLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(2);
    m_pnSave = new QFrame(right);
    m_pnSave->setObjectName("pn_save");
    m_pnSave->setFixedSize(kSaveWidth, kSaveHeight);
    m_pnSave->setAutoFillBackground(true);
    QPalette white = m_pnSave->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_pnSave->setPalette(white);
    m_reTitle = new QTextEdit(m_pnSave);
    m_reTitle->setObjectName("re_title");
    m_reTitle->setReadOnly(true);
    m_reTitle->setFrameShape(QFrame::NoFrame);
    m_reTitle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_reTitle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_reTitle->setTextInteractionFlags(Qt::NoTextInteraction);
    m_reTitle->setFocusPolicy(Qt::NoFocus);
    m_reTitle->setGeometry((kSaveWidth - kTitleWidth) / 2, 4, kTitleWidth, kTitleHeight);
    QFont titleFont = small;
    titleFont.setPointSizeF(10);
    m_reTitle->document()->setDefaultFont(titleFont);
    m_reTitle->document()->setDocumentMargin(2);
    m_grf3D = new Graph3DPanel(m_pnSave);
    m_grf3D->setObjectName("grf3D");
    QFont numbers("MS Sans Serif");
    numbers.setStyleHint(QFont::SansSerif);
    numbers.setPointSizeF(8);
    m_grf3D->setFont(numbers);
    m_grf3D->setGeometry(1, kTitleHeight + 8, kPanelWidth, kPanelHeight);
    rightLayout->addWidget(m_pnSave, 0, 0);
    m_sbY = MakeScrollBar("sb_Y", Qt::Vertical, 0, 360, 0, right);
    rightLayout->addWidget(m_sbY, 0, 1);
    m_sbX = MakeScrollBar("sb_X", Qt::Horizontal, 0, 360, 285, right);
    rightLayout->addWidget(m_sbX, 1, 0);
    m_sbZ = MakeScrollBar("sb_Z", Qt::Horizontal, 0, 360, 225, right);
    rightLayout->addWidget(m_sbZ, 2, 0);
    for (QScrollBar* b : { m_sbX, m_sbY, m_sbZ }) {
        connect(b, &QScrollBar::valueChanged, this, [this] {
            RotateGraph3D(m_graph, static_cast<float>(m_sbX->value()), static_cast<float>(m_sbY->value()),
                static_cast<float>(m_sbZ->value()));
            redraw();
        });
    }

    // Title editor.
    auto* title = MakeGroup("Title", right);
    auto* titleLayout = tight(new QGridLayout(title));
    m_reEdit = new QTextEdit(title);
    m_reEdit->setObjectName("re_edit");
    m_reEdit->document()->setDefaultFont(titleFont);
    m_reEdit->setFixedHeight(46);
    m_reEdit->setAcceptRichText(true);
    titleLayout->addWidget(m_reEdit, 0, 0, 2, 1);
    const struct {
        const char* name;
        const char* text;
        int row, column;
    } editButtons[] = { { "BitBtn13", "Paste", 0, 1 }, { "BitBtn14", "Copy", 0, 2 }, { "BitBtn15", "Symbol", 0, 3 },
        { "BitBtn16", "Subscript", 1, 1 }, { "BitBtn17", "Superscript", 1, 2 }, { "BitBtn1", "Font", 1, 3 } };
    for (const auto& e : editButtons)
        titleLayout->addWidget(button(e.name, e.text, title), e.row, e.column);
    titleLayout->setColumnStretch(0, 1);
    rightLayout->addWidget(title, 3, 0, 1, 2);
    connect(title->findChild<QPushButton*>("BitBtn13"), &QPushButton::clicked, m_reEdit, &QTextEdit::paste);
    connect(title->findChild<QPushButton*>("BitBtn14"), &QPushButton::clicked, m_reEdit, &QTextEdit::copy);
    connect(title->findChild<QPushButton*>("BitBtn16"), &QPushButton::clicked, this, [this] {
        QTextCharFormat format;
        format.setFont(m_reEdit->document()->defaultFont());
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        m_reEdit->textCursor().setCharFormat(format);
        titleEdited();
    });
    connect(title->findChild<QPushButton*>("BitBtn17"), &QPushButton::clicked, this, [this] {
        QTextCharFormat format;
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        m_reEdit->textCursor().mergeCharFormat(format);
        titleEdited();
    });
    connect(title->findChild<QPushButton*>("BitBtn15"), &QPushButton::clicked, this, &Tfrm_3DG::startCharacterMap);
    connect(title->findChild<QPushButton*>("BitBtn1"), &QPushButton::clicked, this, [this] {
        const QFont current = m_reEdit->textCursor().charFormat().font();
        if (const auto chosen = Dialogs().chooseFont(this, current)) {
            QTextCharFormat format;
            format.setFont(*chosen);
            m_reEdit->textCursor().mergeCharFormat(format);
            titleEdited();
        }
    });
    connect(m_reEdit, &QTextEdit::textChanged, this, &Tfrm_3DG::titleEdited);
    rightLayout->setRowStretch(4, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(left);
    layout->addWidget(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tfrm_3DG::applyOwnerDefaults(
    const QString& zTitle, const std::array<float, 3>& rotation, const QFont& titleFont, const QFont& symbolFont)
{
    m_graph.axes[2].title = zTitle;
    m_graph.automaticZ = true;
    for (QScrollBar* b : { m_sbX, m_sbY, m_sbZ })
        b->blockSignals(true);
    m_sbX->setValue(static_cast<int>(rotation[0]));
    m_sbY->setValue(static_cast<int>(rotation[1]));
    m_sbZ->setValue(static_cast<int>(rotation[2]));
    for (QScrollBar* b : { m_sbX, m_sbY, m_sbZ })
        b->blockSignals(false);
    RotateGraph3D(m_graph, rotation[0], rotation[1], rotation[2]);
    const float greys[] = { 0.4f, 0.7f, 0.9f };
    for (std::size_t a = 0; a < m_graph.axes.size(); ++a) {
        m_graph.axes[a].titleColor = RGBColor(136, 0, 136);
        m_graph.axes[a].titleFont = titleFont;
        m_graph.axes[a].symbolFont = symbolFont;
        m_fontLabels[a]->setFont(titleFont);
        m_graph.planes[a].fillColor = { greys[a], greys[a], greys[a] };
        m_graph.planes[a].filled = true;
    }
    redraw();
}

void Tfrm_3DG::applyOwnerDefaults(const QString& zTitle)
{
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(12);
    QFont symbol(QStringLiteral("Symbol"));
    symbol.setPixelSize(15);
    applyOwnerDefaults(zTitle, { 285, 0, 225 }, title, symbol);
}

void ShowSurface(
    Tfrm_3DG& window, const gas::SurfaceSetup* axes, const SurfaceGridSteps& steps, const SurfaceFunction& value)
{
    TGraph3D& g = window.graph();
    if (axes) {
        SetGraph3DRanges(5, 5, 5, g, 0, 0, static_cast<float>(axes->y.to), static_cast<float>(axes->y.from),
            static_cast<float>(axes->x.to), static_cast<float>(axes->x.from));
        g.automaticZ = true;
        window.setTitleText(ToQString(axes->title));
        g.axes[0].title = ToQString(axes->x.name);
        g.axes[1].title = ToQString(axes->y.name);
        g.axes[2].title = ToQString(axes->valueName);
    }
    window.show();
    const bool firstOnX = steps.variables != gas::SurfaceVariables::TemperatureAndPressure;
    const float xStep = 10 * (firstOnX ? steps.first : steps.temperature) * window.gx();
    const float yStep = 10
        * (steps.variables == gas::SurfaceVariables::FirstAndTemperature ? steps.temperature : steps.pressure)
        * window.gy();
    BuildGraph3DSurface(g, value, xStep, yStep);
    DrawGraph3D(g);
}

void Tfrm_3DG::setTitleText(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("Delta"), QString(QChar(0x0394)));
    m_updatingTitle = true;
    m_reTitle->setPlainText(shown);
    QTextCursor all(m_reTitle->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    m_updatingTitle = false;
}

QString Tfrm_3DG::titleText() const
{
    return m_reTitle->toPlainText();
}

void Tfrm_3DG::redraw()
{
    DrawGraph3D(m_graph);
}

void Tfrm_3DG::setSpreadXShown(bool shown)
{
    m_sbSx->setVisible(shown);
    m_lbX->setVisible(shown);
    m_captionX->setVisible(shown);
    m_dataScaling->setVisible(shown);
    m_sbSx->parentWidget()->setVisible(shown || m_sbSy->isVisibleTo(this));
}

void Tfrm_3DG::setSpreadYShown(bool shown)
{
    m_sbSy->setVisible(shown);
    m_lbY->setVisible(shown);
    m_captionY->setVisible(shown);
    m_sbSy->parentWidget()->setVisible(shown || m_sbSx->isVisibleTo(this));
}

void Tfrm_3DG::setScalingShown(bool shown)
{
    m_scaling->setVisible(shown);
}

void Tfrm_3DG::runOwnerCommand()
{
    if (m_ownerCommand)
        m_ownerCommand();
    else
        redraw();
}

void Tfrm_3DG::spreadChanged()
{
    m_sx = static_cast<float>(m_sbSx->value()) * 0.01f;
    m_sy = static_cast<float>(m_sbSy->value()) * 0.01f;
    const float smoothing = static_cast<float>(m_sbSmooth->value());
    m_gx = m_sx * 2 / smoothing;
    m_gy = m_sy * 2 / smoothing;
    m_lbX->setText(QString::number(m_sbSx->value()) + QLatin1Char('%'));
    m_lbY->setText(QString::number(m_sbSy->value()) + QLatin1Char('%'));
    runOwnerCommand();
}

void Tfrm_3DG::scalingChosen(std::size_t axis, int mode)
{
    const TAxe3D& a = m_graph.axes[axis];
    if (mode == 0 && axis < 2) {
        const bool alreadyLog = axis == 1 && a.scaleMode == 0;
        if (!alreadyLog && !(a.minimum > 0 && a.maximum > 0)) {
            ShowError("Invalid option", "Error");
            m_scaleButtons[axis][0]->setChecked(true);
            m_graph.axes[axis].scaleMode = 2;
            return;
        }
    }
    m_graph.axes[axis].scaleMode = mode;
    runOwnerCommand();
}

void Tfrm_3DG::replaceDeltaWords(QTextEdit& edit)
{
    QTextDocument* document = edit.document();
    QTextCursor found = document->find(QStringLiteral("Delta"), 0, QTextDocument::FindCaseSensitively);
    while (!found.isNull()) {
        found.insertText(QString(QChar(0x0394)));
        found = document->find(QStringLiteral("Delta"), found, QTextDocument::FindCaseSensitively);
    }
}

void Tfrm_3DG::titleEdited()
{
    if (m_updatingTitle)
        return;
    m_updatingTitle = true;
    replaceDeltaWords(*m_reEdit);
    m_reTitle->setHtml(m_reEdit->toHtml());
    QTextCursor all(m_reTitle->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    m_updatingTitle = false;
}

void Tfrm_3DG::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_updatingTitle = true;
    m_reEdit->setPlainText(m_reTitle->toPlainText());
    m_updatingTitle = false;
    m_lbX->setText(QString::number(m_sbSx->value()) + QLatin1Char('%'));
    m_lbY->setText(QString::number(m_sbSy->value()) + QLatin1Char('%'));
}

void Tfrm_3DG::chooseAxisFont(std::size_t axis)
{
    if (const auto chosen = Dialogs().chooseFont(this, m_graph.axes[axis].titleFont)) {
        m_fontLabels[axis]->setFont(*chosen);
        m_graph.axes[axis].titleFont = m_fontLabels[axis]->font();
        redraw();
    }
}

void Tfrm_3DG::chooseAxisColour(std::size_t axis)
{
    if (const auto chosen = Dialogs().chooseColor(this, qColour(m_graph.axes[axis].color))) {
        m_graph.axes[axis].color = glColour(*chosen);
        redraw();
    }
}

void Tfrm_3DG::choosePlaneColour(std::size_t plane)
{
    if (const auto chosen = Dialogs().chooseColor(this, qColour(m_graph.planes[plane].fillColor))) {
        m_graph.planes[plane].fillColor = glColour(*chosen);
        redraw();
    }
}

void Tfrm_3DG::chooseSurfaceColour()
{
    const auto chosen = Dialogs().chooseColor(this, qColour(m_graph.surfaceColor));
    if (!chosen)
        return;
    m_graph.surfaceColor = glColour(*chosen);
    m_gradients->setExclusive(false);
    for (QAbstractButton* b : m_gradients->buttons())
        b->setChecked(false);
    m_gradients->setExclusive(true);
    m_graph.colouring = 0;
    runOwnerCommand();
}

void Tfrm_3DG::setColouring(int colouring)
{
    m_graph.colouring = colouring;
    runOwnerCommand();
}

void Tfrm_3DG::startCharacterMap()
{
    if (!StartFirstOnPath(CharacterMapPrograms(), {}, QDir::currentPath()))
        ShowWarning("Symbol", NoProgramFoundText("character map", CharacterMapPrograms()));
}

QImage Tfrm_3DG::capturePicture()
{
    QImage picture(m_pnSave->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QImage title = m_reTitle->grab().toImage();
    title.setDevicePixelRatio(1.0);
    painter.drawImage(QRect(m_reTitle->geometry().topLeft(), m_reTitle->size()), title);
    painter.drawImage(m_grf3D->geometry().topLeft(), m_grf3D->renderImage());
    return picture;
}

void Tfrm_3DG::BitBtn5Click()
{
    FileDialogSpec spec { "Open a file to save data", "Picture File file (*.bmp)|*.bmp", "bmp", {} };
    const QImage picture = capturePicture();
    const QString name = SavePictureFile(
        this, spec, [&](PictureFormat format) { return PictureFileBytes(format, picture, windowTitle()); });
    if (name.isEmpty())
        return;
    QApplication::clipboard()->setImage(picture);
    ShowApplicationMessage("It was saved", "Graph was saved in " + name + "\r\n" + "and in Clipboard");
}

void Tfrm_3DG::BitBtn6Click()
{
    const QImage picture = capturePicture();
    QPrinter printer(QPrinter::HighResolution);
    if (!Dialogs().runPrintDialog(this, printer))
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowError("Error:",
            "Printing on " + (printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName())
                + " failed.");
        return;
    }
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double width = page.width() * 0.6;
    const double height = width * picture.height() / std::max(picture.width(), 1);
    painter.drawImage(QRectF(0, 0, width, height), picture);
    painter.end();
    ShowApplicationMessage("It was printed", "Graph was printed");
}

} // namespace veltrane::window
