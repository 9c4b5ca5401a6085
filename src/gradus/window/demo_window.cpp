#include "gradus/window/demo_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/window/program_window.h"
#include "common/window/widgets.h"
#include "gradus/model/titration_model.h"

namespace veltrane::gradus {

using window::MakeButton;
using window::MakeLabel;

namespace {

const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QString kStartCaption = QStringLiteral("Start &Titration");
const QString kPauseCaption = QStringLiteral("Pause &Titration");
const QString kRestartCaption = QStringLiteral("Restart &Titration");
const QString kVolboxText = QStringLiteral("Track volume with cursor. Vol=");

} // namespace

double IndicatorPKa(int position)
{
    return 11.0 - (position - 1) / 2.0;
}

int StepInterval(int position)
{
    return 2001 - position;
}

double CursorVolume(int x)
{
    return std::max(0.0, (x - 37) * 0.0057);
}

QString TableLine(int step, double pH, std::optional<double> dVdpH, bool first)
{
    QString line = QString::asprintf("%5.2f    %5.3f", kStepVolumeMl * step, pH);
    if (!first)
        line += dVdpH ? QString::asprintf("    %5.3f", *dVdpH) : QStringLiteral("    \u2014");
    return line;
}

TDemoFm::TDemoFm(const TitrationModel& model, QWidget* parent)
    : QMainWindow(parent, Qt::Window)
    , m_model(model)
{
    setObjectName(QStringLiteral("TDemoFm"));
    setWindowTitle(QStringLiteral("Demonstration Titration"));

    // The demonstration's commands sit on its menu bar.
    auto* program = new window::ProgramWindow(*this, { QStringLiteral("Gradus"), windowTitle(), QString() });
    program->buildMenus(*menuBar(),
        {
            { QStringLiteral("ExitMenu"), QStringLiteral("&Exit"), [this] { ExitMenuClick(); } },
            { QStringLiteral("TitrateMenu"), QStringLiteral("&Titrate"), [this] { TitrateMenuClick(); } },
            { QStringLiteral("PauseTitrationMenu"), QStringLiteral("&Pause Titration"),
                [this] { PauseTitrationMenuClick(); } },
            { QStringLiteral("RefilBuretteMenu"), QStringLiteral("&Refill Burette"),
                [this] { RefilBuretteMenuClick(); } },
        });

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("DemoArea"));
    setCentralWidget(area);
    area->setFixedSize(640, 458);

    m_image1 = new ApparatusPicture(area);
    m_image1->move(0, 0);
    for (int k = 0; k < 4; ++k) {
        m_rot[static_cast<std::size_t>(k)] = new StirrerFrame(k + 1, m_image1);
        m_rot[static_cast<std::size_t>(k)]->move(102, 350);
    }
    m_label2 = MakeLabel(QString(), m_image1, QStringLiteral("Label2"));
    QFont bold = m_label2->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    m_label2->setFont(bold);
    m_label2->setAlignment(Qt::AlignCenter);
    m_label2->setGeometry(12, 184, 76, 28);

    m_indicPKa = MakeLabel(QStringLiteral("pKa=7"), area, QStringLiteral("Indic_pKa"));
    m_indicPKa->setGeometry(452, 4, 184, m_indicPKa->sizeHint().height());
    m_indicTrack = new QSlider(Qt::Vertical, area);
    m_indicTrack->setObjectName(QStringLiteral("Indic_track"));
    m_indicTrack->setRange(1, 19);
    m_indicTrack->setValue(9);
    m_indicTrack->setInvertedAppearance(true);
    m_indicTrack->setInvertedControls(true);
    m_indicTrack->setTickPosition(QSlider::TicksRight);
    m_indicTrack->setGeometry(452, 36, 28, 186);
    m_indicTrack->setToolTip(QStringLiteral("Indicator pKa: 11 at the top, 2 at the bottom"));
    m_indicatorRange = MakeLabel(
        QStringLiteral("Approx. pH range for indicator colour change"), area, QStringLiteral("Indicatorrange"));
    m_indicatorRange->setWordWrap(true);
    m_indicatorRange->setToolTip(
        QStringLiteral("pH range approximately + or - 0.75 pH units\nChange pH using the Indicator slide bar above"));
    m_indicatorRange->setFrameShape(QFrame::Box);
    m_indicatorRange->setFixedWidth(150);
    m_indicatorRange->adjustSize();
    connect(m_indicTrack, &QSlider::valueChanged, this, &TDemoFm::Indic_trackChange);

    auto* header = MakeLabel(QStringLiteral("Vol(ml)    pH    dV/dpH"), area, QStringLiteral("Memo1Header"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(11);
    header->setFont(fixed);
    header->setGeometry(456, 238, 180, header->sizeHint().height());
    m_memo1 = new QPlainTextEdit(area);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setReadOnly(true);
    m_memo1->setFont(fixed);
    m_memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo1->setGeometry(452, 238 + header->sizeHint().height() + 2, 184, 160 - header->sizeHint().height());

    m_titrateBtn = MakeButton(QStringLiteral("TitrateBtn"), kStartCaption, area);
    m_titrateBtn->setGeometry(452, 410, 184, 30);
    connect(m_titrateBtn, &QPushButton::clicked, this, &TDemoFm::TitrateBtnClick);

    auto* increments = MakeLabel(QStringLiteral("Titration increments:"), area, QStringLiteral("IncLabel"));
    increments->setGeometry(6, 400, increments->sizeHint().width(), 22);
    m_incTrack = new QSlider(Qt::Horizontal, area);
    m_incTrack->setObjectName(QStringLiteral("inc_track"));
    m_incTrack->setRange(10, 2000);
    m_incTrack->setSingleStep(10);
    m_incTrack->setPageStep(20);
    m_incTrack->setValue(1000);
    const int incLeft = increments->sizeHint().width() + 14;
    m_incTrack->setGeometry(incLeft, 400, 440 - incLeft, 22);
    auto* slowFast = MakeLabel(QStringLiteral("Slow .  .   .    .    .    .Fast"), area, QStringLiteral("SlowFast"));
    slowFast->setGeometry(incLeft, 424, 440 - incLeft, slowFast->sizeHint().height());
    slowFast->setAlignment(Qt::AlignCenter);
    connect(m_incTrack, &QSlider::valueChanged, this, &TDemoFm::Inc_trackChange);

    m_titnPanel = new QFrame(area);
    m_titnPanel->setObjectName(QStringLiteral("TitnPanel"));
    m_titnPanel->setGeometry(196, 222, 252, 172);
    auto* tv = new QVBoxLayout(m_titnPanel);
    tv->setContentsMargins(0, 0, 0, 0);
    auto* image3 = new InstructionPicture(m_titnPanel);
    tv->addWidget(image3);
    connect(image3, &InstructionPicture::pressed, this, &TDemoFm::Image3MouseDown);

    m_endpoint = MakeButton(QStringLiteral("Endpoint"), QStringLiteral("Calculate Endpoint"), area);
    m_endpoint->setGeometry(230, 250, 160, 30);
    m_endpoint->hide();
    connect(m_endpoint, &QPushButton::clicked, this, &TDemoFm::EndpointClick);

    m_image2 = new EndpointPicture(area);
    m_image2->setGeometry(4, 4, 444, 300);
    m_image2->hide();
    connect(m_image2, &EndpointPicture::pointerAt, this, &TDemoFm::Image2MouseMove);
    m_volbox = window::MakeLineEdit(QStringLiteral("Volbox"), QString(), area);
    m_volbox->setReadOnly(true);
    m_volbox->setGeometry(4, 308, 300, m_volbox->sizeHint().height());
    m_volbox->hide();
    m_epHelpBtn = MakeButton(QStringLiteral("EPHelpbtn"), QStringLiteral("&Help on endpoint"), area);
    m_epHelpBtn->setGeometry(310, 308, 138, m_volbox->sizeHint().height());
    m_epHelpBtn->hide();
    connect(m_epHelpBtn, &QPushButton::clicked, this, &TDemoFm::EPHelpbtnClick);

    m_epPanel = new QFrame(area);
    m_epPanel->setObjectName(QStringLiteral("EPPanel"));
    m_epPanel->setFrameShape(QFrame::Panel);
    m_epPanel->setFrameShadow(QFrame::Raised);
    m_epPanel->setAutoFillBackground(true);
    m_epPanel->setGeometry(30, 30, 400, 280);
    auto* ev = new QVBoxLayout(m_epPanel);
    ev->addWidget(new EndpointHelpPicture(m_epPanel), 1);
    auto* cancel = MakeButton(QStringLiteral("CancelInst"), QStringLiteral("Cancel"), m_epPanel);
    ev->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, &TDemoFm::CancelInstClick);
    m_epPanel->hide();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &TDemoFm::Timer1Timer);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(10);
    connect(m_timer2, &QTimer::timeout, this, &TDemoFm::Timer2Timer);

    // The start (FormCreate): centred, 10 pixels above the middle.
    adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.left() + (available.width() - width()) / 2,
            available.top() + (available.height() - height()) / 2 - 10);
    }
    showFrame(1);
    m_memo1->clear();
    m_volbox->clear();
    m_pKa = IndicatorPKa(m_indicTrack->value());
    placeIndicatorRange(m_indicTrack->value());
    m_label2->setText(QString::asprintf("%5.3f", m_model.titration().pH[0]));
}

QColor TDemoFm::solutionColour() const
{
    return m_image1->state().solution;
}

void TDemoFm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TDemoFm::closeEvent(QCloseEvent* event)
{
    m_timer1->stop();
    m_timer2->stop();
    QMainWindow::closeEvent(event);
}

void TDemoFm::FormShow()
{
    resetApparatus();
}

void TDemoFm::resetApparatus()
{
    m_step = 0;
    m_timer1->stop();
    m_timer2->stop();
    m_volbox->clear();
    m_volbox->hide();
    m_indicatorChanged = false;
    m_changedAt = -1;
    m_beeps = 0;
    m_memo1->clear();
    m_indicTrack->setEnabled(true);
    ApparatusState& state = m_image1->state();
    state.step = 0;
    state.plot.clear();
    state.solution = kYellow;
    m_image1->update();
    m_label2->setText(QString::asprintf("%5.3f", m_model.titration().pH[0]));
    m_image2->setMarks({});
    m_image2->hide();
    m_epHelpBtn->hide();
    m_endpoint->hide();
    showFrame(1);
}

void TDemoFm::showFrame(int frame)
{
    m_frame = frame;
    for (int k = 0; k < 4; ++k)
        m_rot[static_cast<std::size_t>(k)]->setVisible(k + 1 == frame);
}

void TDemoFm::Timer1Timer()
{
    const TitrationCurve& curve = m_model.titration();
    const int n = m_model.system().n;
    if (m_step >= curve.points()) {
        finishRun();
        return;
    }
    const double pH = curve.pH[static_cast<std::size_t>(m_step)];
    QApplication::beep();
    ++m_beeps;
    ApparatusState& state = m_image1->state();
    state.step = m_step;
    m_label2->setText(QString::asprintf("%5.3f", pH));
    m_memo1->appendPlainText(TableLine(m_step, pH, curve.dVdpH(m_step), m_step == 0));
    state.plot.push_back(PlotPoint(m_step, pH));
    if (pH > m_pKa && !m_indicatorChanged) {
        m_indicatorChanged = true;
        m_changedAt = m_step;
        QApplication::beep();
        ++m_beeps;
        state.solution = kBlue;
    }
    if (m_step == 32)
        state.solution = kBlue;
    m_image1->update();
    ++m_step;
    if (m_step > 20 * n + 10)
        finishRun();
}

void TDemoFm::finishRun()
{
    m_timer1->stop();
    m_timer2->stop();
    showFrame(1);
    m_titnPanel->hide();
    m_endpoint->show();
    m_endpoint->raise();
    m_running = false;
    m_titrateBtn->setText(kStartCaption);
}

void TDemoFm::Timer2Timer()
{
    showFrame(m_frame % 4 + 1);
}

void TDemoFm::Inc_trackChange(int position)
{
    m_timer1->setInterval(StepInterval(position));
}

void TDemoFm::Indic_trackChange(int position)
{
    m_pKa = IndicatorPKa(position);
    m_indicPKa->setText(QStringLiteral("pKa=") + QString::asprintf("%4.1f", m_pKa));
    placeIndicatorRange(position);
}

void TDemoFm::placeIndicatorRange(int position)
{
    // Top 9·P + 41 in window coordinates, beside the bar's knob.
    const int menuHeight = menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
    m_indicatorRange->move(486, 9 * position + 41 - menuHeight);
}

void TDemoFm::EndpointClick()
{
    m_endpoint->hide();
    m_epHelpBtn->show();
    m_volbox->show();
    m_volbox->setText(kVolboxText);
    const TitrationCurve& curve = m_model.titration();
    const int N = curve.steps;
    std::vector<QPointF> marks;
    if (N >= 6) {
        for (int k = 4; k <= N - 2; ++k) {
            const std::optional<double> v = curve.dVdpH(k, 0.01);
            if (!v)
                continue; // no pH change: no finite dV/dpH, no mark
            const double y = std::clamp(std::round(140.0 - 500.0 * *v), -1000.0, 1000.0);
            marks.emplace_back(36.0 + std::round(3.6 * (k - 1)), y);
        }
    }
    m_image2->setMarks(std::move(marks));
    m_image2->show();
    m_image2->raise();
}

void TDemoFm::Image2MouseMove(int x)
{
    m_volbox->setText(kVolboxText + QString::asprintf("%6.3f", CursorVolume(x)) + QStringLiteral("ml"));
}

void TDemoFm::Image3MouseDown()
{
    m_titnPanel->hide();
}

void TDemoFm::EPHelpbtnClick()
{
    m_epPanel->show();
    m_epPanel->raise();
}

void TDemoFm::CancelInstClick()
{
    m_epPanel->hide();
}

void TDemoFm::TitrateBtnClick()
{
    if (m_running)
        PauseTitrationMenuClick();
    else
        TitrateMenuClick();
}

void TDemoFm::ExitMenuClick()
{
    m_timer1->stop();
    hide();
}

void TDemoFm::TitrateMenuClick()
{
    // A finished run starts again from a full burette.
    if (m_step > 20 * m_model.system().n + 10)
        RefilBuretteMenuClick();
    m_timer1->start();
    m_timer2->start();
    m_indicTrack->setEnabled(false);
    m_running = true;
    m_titrateBtn->setText(kPauseCaption);
}

void TDemoFm::PauseTitrationMenuClick()
{
    m_timer1->stop();
    showFrame(1);
    m_running = false;
    m_titrateBtn->setText(kRestartCaption);
}

void TDemoFm::RefilBuretteMenuClick()
{
    resetApparatus();
    m_titrateBtn->setText(kStartCaption);
    m_running = false;
}

} // namespace veltrane::gradus
