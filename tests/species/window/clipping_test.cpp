// No text of a speciation window is cut: every visible label and button of
// every window and panel is at least as wide as its text, at the normal font
// and at a font 1.25 times as large (the 120 dpi of a larger screen setting).

#include <QAbstractButton>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include "common/window/widgets.h"
#include "species/window/main_window_test_support.h"
#include "species/window/other_data.h"
#include "species/window/result_text_window.h"

namespace veltrane::species::testing {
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
        // Labels that shorten a long text on purpose (whole text in the hint) and wrapped ones are not cut.
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText
            || dynamic_cast<window::ElidedLabel*>(label) || !label->pixmap().isNull())
            continue;
        const int room
            = label->contentsRect().width() - 2 * std::max(label->margin(), 0) - std::max(label->indent(), 0);
        if (TextWidth(*label, label->text()) > room)
            clipped << label->objectName() + ": " + label->text();
    }
    for (QAbstractButton* button : top.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        // What the style needs around the text: the button's own size hint
        // less the text, compared with what it has.
        const int needed = button->sizeHint().width();
        if (button->width() < needed
            && (qobject_cast<QPushButton*>(button) || qobject_cast<QRadioButton*>(button)
                || qobject_cast<QCheckBox*>(button)))
            clipped << button->objectName() + ": " + button->text();
    }
    return clipped;
}

void TriggerMenu(QMainWindow& window, const QString& text)
{
    for (QAction* action : window.menuBar()->actions())
        if (action->text() == text) {
            action->trigger();
            QCoreApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no menu " << text.toStdString();
}

class ClippingTest : public MainWindowTest, public ::testing::WithParamInterface<double> {
protected:
    static void SetUpTestSuite() { s_font = QApplication::font(); }
    static void TearDownTestSuite() { QApplication::setFont(s_font); }

    ClippingTest()
    {
        QFont font = s_font;
        font.setPointSizeF(s_font.pointSizeF() * GetParam());
        QApplication::setFont(font);
        // The window was made before the font changed: make it again, at the
        // program's own size for this font (875 x 625 at 120 dpi).
        window = std::make_unique<TSpMain>();
        window->resize(GetParam() > 1.0 ? QSize(875, 625) : QSize(700, 500));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void expectNothingClipped(QWidget& top, const char* where)
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(ClippedTexts(top).join("; ").toStdString(), "") << where << " at font x" << GetParam();
    }

    static inline QFont s_font;
};

TEST_P(ClippingTest, EveryWindowAndPanelShowsItsWholeTexts)
{
    expectNothingClipped(*window, "start");
    open("copper_edta.spc");
    expectNothingClipped(*window, "Reactants page");
    for (int page : { 1, 2 }) {
        find<QTabWidget>("inputdata")->setCurrentIndex(page);
        expectNothingClipped(*window, "input page");
    }
    click("SolubilBtn");
    expectNothingClipped(*window, "solubility controls");
    click("SolubilBtn");
    click("RemoveReactant");
    expectNothingClipped(*window, "remove banner");
    clickRow("ReactGrid", 0);
    click("pXBtn");
    expectNothingClipped(*window, "pX panel");
    click("pXOKBtn");
    expectNothingClipped(*window, "pX range panel");
    click("CalcReact");
    expectNothingClipped(*window, "total panel");
    choose("PrecisionSpeed");
    expectNothingClipped(*window, "points panel");
    click("CalcpH");
    expectNothingClipped(*window, "pH panel");
    click("pHRangeBtn");
    ASSERT_TRUE(window->calculated());
    expectNothingClipped(*window, "after a calculation");

    click("ShowGraphs");
    auto* percent = qobject_cast<QMainWindow*>(window->graphWindows().percentageWindow());
    ASSERT_NE(percent, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(percent));
    expectNothingClipped(*percent, "percentage graphs");
    TriggerMenu(*percent, "&Edit Betas etc.");
    expectNothingClipped(*percent, "sensitivity panel");
    TriggerMenu(*percent, "to &Clipboard");
    expectNothingClipped(*percent, "copy panel");
    TriggerMenu(*percent, "to &Printer");
    expectNothingClipped(*percent, "print panel");
    TriggerMenu(*percent, "&Lg Graphs");
    auto* lg = qobject_cast<QMainWindow*>(window->graphWindows().lgWindow());
    ASSERT_NE(lg, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lg));
    expectNothingClipped(*lg, "lg graphs");

    window->showNumericalValues(View::Lg);
    expectNothingClipped(window->calculLgData(), "lg values");
    window->showNumericalValues(View::Percent);
    expectNothingClipped(window->calculData(), "percentages");
    window->otherData().showPlaced();
    expectNothingClipped(window->otherData(), "additional data");
}

INSTANTIATE_TEST_SUITE_P(Fonts, ClippingTest, ::testing::Values(1.0, 1.25));

} // namespace
} // namespace veltrane::species::testing
