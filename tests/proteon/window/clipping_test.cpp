// No text of the main window is cut: every visible label and button of every
// page and comparison panel is at least as wide as its text, at the normal font
// and at a font 1.25 times as large (the 120 dpi of a larger screen setting).
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include "proteon_test_support.h"

namespace veltrane::proteon::testing {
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

// "name: text" of each visible label or button whose text does not fit.
QStringList ClippedTexts(QWidget& top)
{
    QStringList clipped;
    for (QLabel* label : top.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            continue;
        if (TextWidth(*label, label->text()) > label->contentsRect().width())
            clipped << label->objectName() + ": " + label->text();
    }
    for (QAbstractButton* button : top.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        if (button->width() < button->sizeHint().width()
            && (qobject_cast<QPushButton*>(button) || qobject_cast<QRadioButton*>(button)
                || qobject_cast<QCheckBox*>(button) || qobject_cast<QToolButton*>(button)))
            clipped << button->objectName() + ": " + button->text();
    }
    return clipped;
}

class ClippingTest : public ProteonWindowTest, public ::testing::WithParamInterface<double> {
protected:
    static void SetUpTestSuite() { s_font = QApplication::font(); }
    static void TearDownTestSuite() { QApplication::setFont(s_font); }

    ClippingTest()
    {
        QFont font = s_font;
        font.setPointSizeF(s_font.pointSizeF() * GetParam());
        QApplication::setFont(font);
        // The window was made before the font changed: make it again, at the
        // program's own size for this font.
        window = std::make_unique<Tfrm_main>(ShippedDataFolder());
        window->resize(GetParam() > 1.0 ? QSize(1000, 725) : QSize(800, 580));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void expectNothingClipped(const char* where)
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(ClippedTexts(*window).join("; ").toStdString(), "") << where << " at font x" << GetParam();
    }

    static inline QFont s_font;
};

TEST_P(ClippingTest, EveryPageAndPanelShowsItsWholeTexts)
{
    expectNothingClipped("title page");
    showTab("ts_3");
    expectNothingClipped("ts_3 organic");
    choose("rg_io", 0);
    click("BitBtn20");
    expectNothingClipped("ts_3 inorganic");
    showTab("ts_5");
    expectNothingClipped("ts_5");
    click("bb_cmpmodel");
    expectNothingClipped("model comparison panel");
    showTab("ts_8");
    expectNothingClipped("ts_8");
    showTab("ts_1");
    expectNothingClipped("ts_1");
    click("bb_cmpacids");
    expectNothingClipped("compare acids panel");
    showTab("ts_6");
    expectNothingClipped("ts_6");
}

INSTANTIATE_TEST_SUITE_P(Fonts, ClippingTest, ::testing::Values(1.0, 1.25));

} // namespace
} // namespace veltrane::proteon::testing
