// The demonstration titration run step by step as its timer would: the
// indicator's colour change, the end of a run for one and for two protons, the
// running table, the speed bar, the end-point plot and its cursor read-out.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

#include "common_window/qt_print.h"
#include "gradus/window/demo_window.h"
#include "gradus/window/titrations_window.h"
#include "support/window_driver.h"

namespace veltrane::gradus {
namespace {

class DemoWindowTest : public ::testing::Test, public test::WindowDriver {
protected:
    DemoWindowTest() { setTop(window.demonstration()); }

    TDemoFm& demo() { return *window.demonstration(); }
    //! Starts the run and takes every step as Timer1 would, until the run ends.
    void runToTheEnd()
    {
        demo().TitrateMenuClick();
        EXPECT_TRUE(demo().timer1()->isActive());
        EXPECT_TRUE(demo().timer2()->isActive());
        for (int guard = 0; guard < 200 && demo().timer1()->isActive(); ++guard)
            demo().Timer1Timer();
    }
    QColor flaskPixel()
    {
        const QImage image = demo().apparatus()->grab().toImage();
        const double ratio = image.devicePixelRatio();
        return image.pixelColor(static_cast<int>(122 * ratio), static_cast<int>(340 * ratio));
    }
    QStringList lines() { return find<QPlainTextEdit>("Memo1")->toPlainText().split('\n'); }

    TTitrations window;
};

struct RunCase {
    int system;
    int protons;
    QString lastVolume;
};

TEST_F(DemoWindowTest, ARunEndsAfterItsLastLine)
{
    for (const RunCase& c : { RunCase { 1, 1, "0.60" }, RunCase { 2, 2, "1.00" }, RunCase { 4, 1, "0.60" } }) {
        window.chooseSystem(c.system);
        window.SimulateTitMenuClick();
        ASSERT_EQ(demo().step(), 0);
        runToTheEnd();
        const QStringList table = lines();
        EXPECT_EQ(table.size(), 20 * c.protons + 11) << "system " << c.system;
        EXPECT_TRUE(table.back().trimmed().startsWith(c.lastVolume)) << table.back().toStdString();
        EXPECT_FALSE(demo().timer2()->isActive());
        EXPECT_FALSE(find<QPushButton>("Endpoint")->isHidden());
        EXPECT_TRUE(find<QWidget>("TitnPanel")->isHidden());
        EXPECT_FALSE(find<QWidget>("Rot1")->isHidden());
        demo().ExitMenuClick();
        EXPECT_TRUE(demo().isHidden());
    }
}

TEST_F(DemoWindowTest, DefaultIndicatorTurnsTheFlaskBlueOnceAtTheFirstPHAbove7)
{
    // System 1 with a weakly bound metal at a trace total: the pH passes 7 early in the run.
    window.chooseSystem(1);
    window.bar(Bar::K1)->setValue(ScaleOf(Quantity::LgKHL).position(8.0));
    window.bar(Bar::ML)->setValue(window.bar(Bar::ML)->minimum());
    window.bar(Bar::pM)->setValue(window.bar(Bar::pM)->maximum());
    window.SimulateTitMenuClick();
    EXPECT_EQ(find<QLabel>("Indic_pKa")->text(), "pKa=7");
    EXPECT_EQ(flaskPixel(), QColor(255, 255, 0));
    const TitrationCurve& curve = window.model().titration();
    int first = 0;
    while (curve.pH[static_cast<std::size_t>(first)] <= 7.0)
        ++first;
    ASSERT_LT(first, 30);
    demo().TitrateMenuClick();
    EXPECT_FALSE(find<QSlider>("Indic_track")->isEnabled());
    for (int s = 0; s < first; ++s)
        demo().Timer1Timer();
    EXPECT_EQ(flaskPixel(), QColor(255, 255, 0));
    demo().Timer1Timer();
    EXPECT_EQ(demo().indicatorChangedAt(), first);
    EXPECT_EQ(flaskPixel(), QColor(0, 0, 255));
    runToTheEnd();
    // One beep a step and one for the change, which happens once.
    EXPECT_EQ(demo().beeps(), demo().step() + 1);
    EXPECT_EQ(demo().indicatorChangedAt(), first);
    // Refilling brings the apparatus back.
    demo().RefilBuretteMenuClick();
    EXPECT_EQ(demo().step(), 0);
    EXPECT_EQ(flaskPixel(), QColor(255, 255, 0));
    EXPECT_EQ(find<QPushButton>("TitrateBtn")->text(), "Start &Titration");
    EXPECT_TRUE(find<QSlider>("Indic_track")->isEnabled());
}

TEST_F(DemoWindowTest, TwoProtonRunTurnsBlueAtStep32WhateverTheIndicator)
{
    // System 2 as it starts: the pH stays below 7 through the run (it passes 7 at a = 1.6).
    window.chooseSystem(2);
    window.SimulateTitMenuClick();
    demo().TitrateMenuClick();
    for (int s = 0; s < 32; ++s)
        demo().Timer1Timer();
    EXPECT_EQ(flaskPixel(), QColor(255, 255, 0));
    demo().Timer1Timer();
    EXPECT_EQ(flaskPixel(), QColor(0, 0, 255));
    runToTheEnd();
    EXPECT_EQ(demo().indicatorChangedAt(), -1);
    EXPECT_EQ(demo().beeps(), demo().step()); // no beep of a colour change
}

TEST_F(DemoWindowTest, TheTableStartsWithoutDVdpHAndTheButtonPausesAndRestarts)
{
    window.chooseSystem(2);
    window.SimulateTitMenuClick();
    auto* button = find<QPushButton>("TitrateBtn");
    EXPECT_EQ(button->text(), "Start &Titration");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), "Pause &Titration");
    demo().Timer1Timer();
    demo().Timer1Timer();
    const TitrationCurve& curve = window.model().titration();
    EXPECT_EQ(lines()[0], QString::asprintf(" 0.00    %5.3f", curve.pH[0]));
    EXPECT_EQ(
        lines()[1], QString::asprintf(" 0.02    %5.3f    %5.3f", curve.pH[1], 0.02 / (curve.pH[1] - curve.pH[0])));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), "Restart &Titration");
    EXPECT_FALSE(demo().timer1()->isActive());
    EXPECT_TRUE(demo().timer2()->isActive()); // the stirrer keeps turning
    const int frame = demo().stirrerFrame();
    demo().Timer2Timer();
    EXPECT_EQ(demo().stirrerFrame(), frame % 4 + 1);
    EXPECT_FALSE(find<QWidget>(QStringLiteral("Rot%1").arg(demo().stirrerFrame()))->isHidden());
    // A step without a change of pH has no finite dV/dpH.
    EXPECT_EQ(TableLine(3, 7.0, std::nullopt, false), " 0.06    7.000    \u2014");
}

TEST_F(DemoWindowTest, TheTimersRunTheTitrationAndTheStirrer)
{
    // The steps come from Timer1 itself at the fastest setting; the test waits
    // for them, not for a fixed time.
    window.chooseSystem(1);
    window.SimulateTitMenuClick();
    find<QSlider>("inc_track")->setValue(find<QSlider>("inc_track")->maximum());
    QSignalSpy stirred(demo().timer2(), &QTimer::timeout);
    QTest::mouseClick(find<QPushButton>("TitrateBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!demo().timer1()->isActive(), 20000);
    EXPECT_EQ(demo().step(), 31);
    EXPECT_EQ(lines().size(), 31);
    EXPECT_FALSE(find<QPushButton>("Endpoint")->isHidden());
    EXPECT_GT(stirred.count(), 0);
    EXPECT_FALSE(demo().timer2()->isActive());
}

TEST_F(DemoWindowTest, SpeedAndIndicatorBars)
{
    auto* speed = find<QSlider>("inc_track");
    EXPECT_EQ(demo().timer1()->interval(), 1000);
    speed->setValue(speed->maximum());
    EXPECT_EQ(demo().timer1()->interval(), 1);
    speed->setValue(speed->minimum());
    EXPECT_EQ(demo().timer1()->interval(), 1991);
    auto* indicator = find<QSlider>("Indic_track");
    indicator->setValue(1);
    EXPECT_EQ(find<QLabel>("Indic_pKa")->text(), "pKa=11.0");
    indicator->setValue(19);
    EXPECT_EQ(find<QLabel>("Indic_pKa")->text(), "pKa= 2.0");
    demo().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&demo()));
    for (int position : { 1, 9, 19 }) {
        indicator->setValue(position);
        EXPECT_EQ(find<QLabel>("Indicatorrange")->mapTo(&demo(), QPoint(0, 0)).y(), 9 * position + 41);
    }
}

TEST_F(DemoWindowTest, EndpointPlotAndCursorReadout)
{
    window.chooseSystem(1);
    window.SimulateTitMenuClick();
    runToTheEnd();
    QTest::mouseClick(find<QPushButton>("Endpoint"), Qt::LeftButton);
    EXPECT_TRUE(find<QPushButton>("Endpoint")->isHidden());
    EXPECT_FALSE(find<QPushButton>("EPHelpbtn")->isHidden());
    EndpointPicture* picture = demo().endpointPicture();
    EXPECT_FALSE(picture->isHidden());
    const TitrationCurve& curve = window.model().titration();
    const int N = curve.steps;
    ASSERT_EQ(picture->marks().size(), static_cast<std::size_t>(N - 5)); // k = 4 .. N − 2, every pH step rises
    const QPointF first = picture->marks().front();
    EXPECT_EQ(first.x(), 36 + std::round(3.6 * 3));
    EXPECT_EQ(first.y(), std::round(140 - 500 * (0.01 / (curve.pH[4] - curve.pH[3]))));

    auto* volbox = find<QLineEdit>("Volbox");
    QTest::mouseMove(picture, QPoint(10, 100));
    EXPECT_EQ(volbox->text(), "Track volume with cursor. Vol= 0.000ml");
    QTest::mouseMove(picture, QPoint(137, 100));
    EXPECT_EQ(volbox->text(), "Track volume with cursor. Vol= 0.570ml");

    QTest::mouseClick(find<QPushButton>("EPHelpbtn"), Qt::LeftButton);
    EXPECT_FALSE(find<QWidget>("EPPanel")->isHidden());
    QTest::mouseClick(find<QPushButton>("CancelInst"), Qt::LeftButton);
    EXPECT_TRUE(find<QWidget>("EPPanel")->isHidden());
}

} // namespace
} // namespace veltrane::gradus
