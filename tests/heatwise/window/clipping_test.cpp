// No text of Heatwise's windows is cut: every visible label and button of each
// page, after a fit and a prediction, is at least as wide as its text, at the
// normal font and at a font 1.25 times as large (the 120 dpi of a larger
// screen setting, with the program's window 1.25 times as large).
#include "heatwise_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "heatwise/window/progress_window.h"

namespace veltrane::heatwise::testing {
namespace {

// The widest line of a control's text as drawn (mnemonic "&" left out).
int TextWidth(const QWidget& w, QString text)
{
    text.remove(QRegularExpression("&(?!&)"));
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, w.fontMetrics().horizontalAdvance(line));
    return widest;
}

// "name: text" of each visible label or button of `top` whose text does not fit.
QStringList ClippedTexts(QWidget& top)
{
    QStringList clipped;
    for (QLabel* label : top.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            continue;
        const int room
            = label->contentsRect().width() - 2 * std::max(label->margin(), 0) - std::max(label->indent(), 0);
        if (TextWidth(*label, label->text()) > room)
            clipped << label->objectName() + ": " + label->text();
    }
    for (QAbstractButton* button : top.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        if (button->width() < button->sizeHint().width()
            && (qobject_cast<QPushButton*>(button) || qobject_cast<QRadioButton*>(button)
                || qobject_cast<QCheckBox*>(button)))
            clipped << button->objectName() + ": " + button->text();
    }
    return clipped;
}

class Clipping : public HeatwiseWindowTest, public ::testing::WithParamInterface<double> {
protected:
    static void SetUpTestSuite() { s_font = QApplication::font(); }
    static void TearDownTestSuite() { QApplication::setFont(s_font); }

    Clipping()
    {
        QFont font = s_font;
        font.setPointSizeF(s_font.pointSizeF() * GetParam());
        QApplication::setFont(font);
        window = std::make_unique<THeatForm>();
        window->resize(QSize(1080, 725) * GetParam());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    //! The pages (the 3D windows are the shared surface window's own).
    void expectNothingClipped(const char* where) { expectNothingClipped(*window->centralWidget(), where); }
    void expectNothingClipped(QWidget& top, const char* where)
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(ClippedTexts(top).join("; ").toStdString(), "") << where << " at font x" << GetParam();
    }

    static inline QFont s_font;
};

TEST_P(Clipping, EveryPageShowsItsWholeTexts)
{
    expectNothingClipped("title page");
    fit(WaterData(), Model::BlandamerRobertsonScott);
    expectNothingClipped("fitting page, BRS");
    fit(WaterData(), Model::ExtendedIsobar);
    expectNothingClipped("fitting page, ExtI");
    click("TransferBtn");
    click("rb_2DeltaH");
    click("CalculateKvTBtn");
    expectNothingClipped("prediction page");
    window->progressWindow().start();
    expectNothingClipped(window->progressWindow(), "progress window");
    window->progressWindow().finish();
}

INSTANTIATE_TEST_SUITE_P(Fonts, Clipping, ::testing::Values(1.0, 1.25),
    [](const auto& info) { return info.param > 1.0 ? std::string("Large") : std::string("Normal"); });

} // namespace
} // namespace veltrane::heatwise::testing
