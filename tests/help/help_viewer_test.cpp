// The help pages in the programs' own viewer (QTextBrowser, which shows no
// MathML): every equation must keep its structure.
//
// A page is read back from the viewer's document as text in which lowered and
// raised runs are marked "_{…}" and "^{…}" and overlined runs "‾{…}". An
// equation counts as flattened when that reading holds the bare run of its
// symbols (what a viewer that drops the MathML tags shows, "pw(t)/100760").
// Beyond that, each page must show, compared with the same page without its
// equations: one lowered or raised run per script of an equation (a raised
// "°" or "′" stands as the glyph itself, and a script holding scripts of its
// own is written on the line as "^(…)" or "_(…)"), an "exp(" per e raised to
// more than one symbol, a "/" per fraction and per "/" operator, a "√" per
// square root, and as many closing as opening brackets.

#include <QDir>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

#include "common/window/help_viewer.h"
#include "common/window/messages.h"
#include "common/window/program_window.h"

namespace veltrane::window {
namespace {

// No-break spaces and word joiners only keep a formula on one line.
QString WithPlainSpaces(QString text)
{
    return text.replace(QChar(0x00A0), QLatin1Char(' ')).remove(QChar(0x2060));
}

// The document's text with its scripts and overlines marked.
QString Reading(const QTextDocument& document)
{
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCharFormat::VerticalAlignment script = QTextCharFormat::AlignNormal;
        bool overlined = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            QTextCharFormat::VerticalAlignment alignment = format.verticalAlignment();
            if (alignment != QTextCharFormat::AlignSubScript && alignment != QTextCharFormat::AlignSuperScript)
                alignment = QTextCharFormat::AlignNormal;
            if (overlined && (!format.fontOverline() || alignment != script)) {
                out += QLatin1Char('}');
                overlined = false;
            }
            if (alignment != script) {
                if (script != QTextCharFormat::AlignNormal)
                    out += QLatin1Char('}');
                if (alignment != QTextCharFormat::AlignNormal)
                    out += alignment == QTextCharFormat::AlignSubScript ? QStringLiteral("_{") : QStringLiteral("^{");
                script = alignment;
            }
            if (format.fontOverline() && !overlined) {
                out += QStringLiteral("‾{");
                overlined = true;
            }
            out += fragment.text();
        }
        out += QString(overlined ? 1 : 0, QLatin1Char('}'))
            + QString(script != QTextCharFormat::AlignNormal ? 1 : 0, QLatin1Char('}'));
        out += QLatin1Char('\n');
    }
    return WithPlainSpaces(out);
}

QString ReadingOfHtml(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return Reading(document);
}

QString WithoutSpaces(QString text)
{
    static const QRegularExpression spaces(QStringLiteral("[\\s\\x{00A0}\\x{2003}\\x{2009}\\x{2060}]+"));
    return text.remove(spaces);
}

// ------------------------------------------------------------ one equation at a time

struct EquationCase {
    const char* name;
    const char* mathMl;
    const char* reading;
};

TEST(MathMlToHtml, EquationsKeepScriptsFractionsAndRoots)
{
    const EquationCase cases[] = {
        { "scripts and a fraction whose numerator divides",
            "<math display=\"block\"><mrow><msub><mi>C</mi><mi>P,RH</mi></msub><mo>=</mo><mi>P</mi><mo>·</mo><mi>C</mi>"
            "<mo>·</mo><mrow><mo>(</mo><mn>1</mn><mo>+</mo><mfrac><mrow><mo>(</mo><mn>100</mn><mo>−</mo><mi>RH</mi>"
            "<mo>)</mo><mo>·</mo><msub><mi>p</mi><mi>w</mi></msub><mo>(</mo><mi>t</mi><mo>)</mo><mo>/</mo><mn>100</mn>"
            "</mrow><mn>760</mn></mfrac><mo>)</mo></mrow></mrow></math>",
            "C_{P,RH} = P·C·(1 + ((100 − RH)·p_{w}(t)/100)/760)" },
        { "sums above and below the bar",
            "<math><mrow><mi>C</mi><mo>=</mo><mfrac><mrow><mn>0.1368</mn><mi>T</mi><mo>−</mo><mn>110.313</mn></mrow>"
            "<mrow><mn>1</mn><mo>−</mo><mn>0.004252</mn><mi>T</mi></mrow></mfrac></mrow></math>",
            "C = (0.1368T − 110.313)/(1 − 0.004252T)" },
        { "a product over a power, minus the next term",
            "<math><mrow><mi>ln</mi><mi>C</mi><mo>=</mo><mo>−</mo><mn>135.90205</mn><mo>+</mo><mfrac><mrow>"
            "<mn>1.575701</mn><mo>·</mo><msup><mn>10</mn><mn>5</mn></msup></mrow><mi>T</mi></mfrac><mo>−</mo><mfrac>"
            "<mrow><mn>6.642308</mn><mo>·</mo><msup><mn>10</mn><mn>7</mn></msup></mrow><msup><mi>T</mi><mn>2</mn>"
            "</msup></mfrac></mrow></math>",
            "ln C = −135.90205 + 1.575701·10^{5}/T − 6.642308·10^{7}/T^{2}" },
        { "the fraction a function applies to",
            "<math><mrow><msub><mi>T</mi><mi>s</mi></msub><mo>=</mo><mi>ln</mi><mfrac><mrow><mn>298.15</mn><mo>−</mo>"
            "<mi>t</mi></mrow><mrow><mn>273.15</mn><mo>+</mo><mi>t</mi></mrow></mfrac></mrow></math>",
            "T_{s} = ln ((298.15 − t)/(273.15 + t))" },
        { "a fraction multiplying a bracket; sub- and superscript together",
            "<math><mrow><mi>lg</mi><mi>K</mi><mo>=</mo><mi>lg</mi><msub><mi>K</mi><mn>298</mn></msub><mo>+</mo><mfrac>"
            "<mrow><mi>Δ</mi><msup><mi>H</mi><mo>°</mo></msup></mrow><mrow><mi>R</mi><mi>ln</mi><mn>10</mn></mrow>"
            "</mfrac><mrow><mo>(</mo><mfrac><mn>1</mn><mi>θ</mi></mfrac><mo>−</mo><mfrac><mn>1</mn><mi>T</mi></mfrac>"
            "<mo>)</mo></mrow><mo>+</mo><msubsup><mi>C</mi><mi>p</mi><mo>°</mo></msubsup></mrow></math>",
            "lg K = lg K_{298} + (ΔH°/(R ln 10))(1/θ − 1/T) + C_{p}°" },
        { "a subscript inside a subscript",
            "<math><mrow><mi>ln</mi><msub><mi>γ</mi><msub><mi>O</mi><mn>2</mn></msub></msub><mo>=</mo><mo>∑</mo>"
            "<mn>2</mn><msub><mi>λ</mi><mi>i</mi></msub><msub><mi>m</mi><mi>i</mi></msub></mrow></math>",
            "ln γ_(O_{2}) = ∑\u2009"
            "2λ_{i}m_{i}" },
        { "e raised to a sum, with a power of ten inside",
            "<math><msup><mi>e</mi><mrow><msup><mi>e</mi><mrow><mn>0.01875</mn><mi>T</mi><mo>−</mo><mn>12.741</mn>"
            "</mrow></msup><mo>−</mo><mn>7.84</mn><mo>·</mo><msup><mn>10</mn><mrow><mo>−</mo><mn>4</mn></mrow></msup>"
            "<mo>+</mo><mo>(</mo><mi>T</mi><mo>−</mo><mi>θ</mi><mo>)</mo><mo>/</mo><mn>219</mn></mrow></msup></math>",
            "exp(exp(0.01875T − 12.741) − 7.84·10^{−4} + (T − θ)/219)" },
        { "superscripts inside a superscript",
            "<math><mrow><msup><mi>x</mi><mrow><msup><mi>y</mi><mn>2</mn></msup><mo>+</mo><msup><mi>y</mi><mrow><mi>n</"
            "mi>"
            "<mo>+</mo><mn>1</mn></mrow></msup><mo>+</mo><msup><mi>e</mi><mn>2</mn></msup></mrow></msup></mrow></math>",
            "x^(y^{2} + y^{n + 1} + e^{2})" },
        { "square roots, alone and in a sum",
            "<math><mrow><msup><mi>f</mi><mi>γ</mi></msup><mo>=</mo><mo>−</mo><mn>0.392</mn><mo>[</mo><mfrac><msqrt>"
            "<mi>I</mi></msqrt><mrow><mn>1</mn><mo>+</mo><mn>1.2</mn><msqrt><mi>I</mi></msqrt></mrow></mfrac><mo>+</mo>"
            "<mfrac><mn>2</mn><mn>1.2</mn></mfrac><mi>ln</mi><mo>(</mo><mn>1</mn><mo>+</mo><mn>1.2</mn><msqrt><mi>I</"
            "mi>"
            "</msqrt><mo>)</mo><mo>]</mo><mo>+</mo><msqrt><mn>1</mn><mo>+</mo><mi>b</mi></msqrt></mrow></math>",
            "f^{γ} = −0.392[√‾{I}/(1 + 1.2√‾{I}) + (2/1.2) ln(1 + 1.2√‾{I})] + √(1 + b)" },
        { "a root in an exponent; a fraction between two factors",
            "<math><mrow><msup><mi>e</mi><mrow><mo>−</mo><mi>α</mi><msqrt><mi>I</mi></msqrt></mrow></msup><mo>+</mo>"
            "<msup><mi>m</mi><mn>2</mn></msup><mfrac><mrow><mn>2</mn><msup><mrow><mo>(</mo><msub><mi>ν</mi><mo>+</mo>"
            "</msub><msub><mi>ν</mi><mo>−</mo></msub><mo>)</mo></mrow><mrow><mn>3</mn><mo>/</mo><mn>2</mn></mrow></"
            "msup>"
            "</mrow><mi>ν</mi></mfrac><msup><mi>C</mi><mi>φ</mi></msup><msup><mi>e</mi><mrow><mo>−</mo><mn>2</"
            "mn><msqrt>"
            "<mi>I</mi></msqrt></mrow></msup></mrow></math>",
            "exp(−α√‾{I}) + m^{2}(2(ν_{+}ν_{−})^{3/2}/ν)C^{φ} exp(−2√‾{I})" },
        { "sums with limits below, spaces and commas",
            "<math><mrow><msub><mi>T</mi><mi>j</mi></msub><mo>=</mo><munder><mo>∑</mo><mi>k</mi></munder><msub><mi>S</"
            "mi>"
            "<mi>jk</mi></msub><msub><mi>c</mi><mi>k</mi></msub><mo>,</mo><mspace width=\"2em\"/><mi>lg</mi><mi>K</mi>"
            "</mrow></math>",
            "T_{j} = ∑_{k}\u2009S_{jk}c_{k}, \u2003\u2003lg K" },
    };
    for (const EquationCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadingOfHtml(MathMlToHtml(QString::fromUtf8(c.mathMl))).trimmed(), QString::fromUtf8(c.reading));
    }
}

TEST(MathMlToHtml, NoLineBreakInsideAFractionADivisionOrAFunctionsArgument)
{
    const QString sum = QStringLiteral("<mo>+</mo><mi>x</mi><mo>+</mo><mi>y</mi><mo>+</mo><mi>z</mi>");
    QTextDocument document;
    document.setHtml(MathMlToHtml(QStringLiteral("<math><mrow><mi>a</mi>") + sum + sum
        + QStringLiteral("<mo>+</mo><mfrac><mrow><mi>T</mi><mo>−</mo><mi>θ</mi></mrow><mn>219</mn></mfrac>") + sum
        + QStringLiteral("<mo>+</mo><mi>R</mi><mi>ln</mi><mn>10</mn>") + sum
        + QStringLiteral("<mo>+</mo><mi>C</mi><mo>/</mo><mo>(</mo><mi>R</mi><mi>ln</mi><mn>10</mn><mo>)</mo>") + sum
        + QStringLiteral("</mrow></math>")));
    // Widths that hold a fraction on one line but not the whole sum.
    for (const int width : { 100, 120, 150, 200 }) {
        SCOPED_TRACE(width);
        document.setTextWidth(width);
        (void)document.size(); // lays the text out
        QStringList lines;
        const QTextBlock block = document.begin();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines << WithPlainSpaces(block.text().mid(line.textStart(), line.textLength()));
        }
        EXPECT_GT(lines.size(), 2);
        // Each whole on one of the lines, joined here by "|".
        const QString joined = lines.join(QLatin1Char('|'));
        EXPECT_TRUE(joined.contains(QStringLiteral("(T − θ)/219"))) << joined.toStdString();
        EXPECT_TRUE(joined.contains(QStringLiteral("C/(R ln 10)"))) << joined.toStdString();
        EXPECT_EQ(joined.count(QStringLiteral("ln 10")), 2) << joined.toStdString();
    }
}

TEST(MathMlToHtml, IdentifiersOfOneLetterInItalics)
{
    QTextDocument document;
    document.setHtml(MathMlToHtml(QStringLiteral("<math><mrow><mi>ln</mi><mi>C</mi><mo>=</mo><mn>0.5</mn><mi>γ</mi><mi "
                                                 "mathvariant=\"normal\">Δ</mi></mrow></math>")));
    QStringList italic, upright;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
        const QString text = WithoutSpaces(it.fragment().text());
        if (!text.isEmpty())
            (it.fragment().charFormat().fontItalic() ? italic : upright) << text;
    }
    EXPECT_EQ(italic, (QStringList { "C", "γ" }));
    EXPECT_EQ(upright, (QStringList { "ln", "=0.5", "Δ" }));
}

TEST(MathMlToHtml, TextThatIsNoMathMlStaysAsItIs)
{
    for (const char* text : { "<math><mi>x</mi>", "<math><mi>x&nbsp;</mi></math>", "<mrow><mi>x</mi></mrow>" })
        EXPECT_EQ(MathMlToHtml(QString::fromUtf8(text)), QString::fromUtf8(text));
    EXPECT_EQ(PageWithoutMathMl(QStringLiteral("<p>a <math><mi>x</mi></math> b <MATH><mn>1</mn></MATH></p>")),
        QStringLiteral("<p>a ") + MathMlToHtml(QStringLiteral("<math><mi>x</mi></math>"))
            + QStringLiteral(" b <MATH><mn>1</mn></MATH></p>"));
}

// ------------------------------------------------------------ the shipped pages

// What the MathML of a page asks the viewer to show.
struct Census {
    QStringList flattened; // the bare symbols of each equation with structure
    int scripts = 0; // raised or lowered
    int scriptsOnTheLine = 0; // scripts holding scripts, written as ^(…) or _(…)
    int exponentials = 0; // e raised to more than one symbol, shown as exp(…)
    int fractions = 0;
    int slashOperators = 0;
    int roots = 0;
    int equations = 0;
};

struct Element {
    QString tag;
    QString text;
    std::vector<Element> children;
};

Element ReadElement(QXmlStreamReader& xml)
{
    static const QStringList tokens { "mi", "mn", "mo", "mtext", "ms" };
    Element e { xml.name().toString(), {}, {} };
    if (tokens.contains(e.tag))
        e.text = xml.readElementText().simplified();
    else
        while (xml.readNextStartElement())
            e.children.push_back(ReadElement(xml));
    return e;
}

const Element& Inner(const Element& e)
{
    return e.tag == QLatin1String("mrow") && e.children.size() == 1 ? Inner(e.children.front()) : e;
}

bool IsExponential(const Element& e)
{
    return e.tag == QLatin1String("msup") && e.children.size() == 2 && Inner(e.children[0]).tag == QLatin1String("mi")
        && Inner(e.children[0]).text == QLatin1String("e") && !Inner(e.children[1]).children.empty();
}

bool HoldsScripts(const Element& e, const QStringList& scripted)
{
    return (scripted.contains(e.tag) && !IsExponential(e))
        || std::any_of(
            e.children.begin(), e.children.end(), [&](const Element& c) { return HoldsScripts(c, scripted); });
}

void Walk(const Element& e, Census& census, QString& symbols)
{
    static const QStringList scripted { "msub", "msup", "msubsup", "munder", "mover", "munderover", "mroot" };
    symbols += e.text;
    census.fractions += e.tag == QLatin1String("mfrac");
    census.slashOperators += e.tag == QLatin1String("mo") && e.text == QLatin1String("/");
    census.roots += e.tag == QLatin1String("msqrt") || e.tag == QLatin1String("mroot");
    census.exponentials += IsExponential(e);
    const auto& c = e.children;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const bool script = scripted.contains(e.tag) && i > 0 && !IsExponential(e);
        const bool glyph = Inner(c[i]).tag == QLatin1String("mo") && QStringLiteral("°′″").contains(Inner(c[i]).text);
        const bool raised = i == c.size() - 1 && e.tag != QLatin1String("msub") && e.tag != QLatin1String("munder");
        if (script && !(raised && glyph))
            (HoldsScripts(c[i], scripted) ? census.scriptsOnTheLine : census.scripts)++;
        Walk(c[i], census, symbols);
    }
}

Census CensusOf(const QString& page)
{
    static const QRegularExpression element(
        QStringLiteral("<math\\b[^>]*>.*?</math>"), QRegularExpression::DotMatchesEverythingOption);
    Census census;
    for (auto it = element.globalMatch(page); it.hasNext();) {
        QXmlStreamReader xml(it.next().captured());
        EXPECT_TRUE(xml.readNextStartElement());
        const Element math = ReadElement(xml);
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        QString symbols;
        Census own;
        Walk(math, own, symbols);
        if (own.scripts + own.exponentials + own.fractions + own.roots > 0)
            census.flattened << WithoutSpaces(symbols);
        census.scripts += own.scripts;
        census.scriptsOnTheLine += own.scriptsOnTheLine;
        census.exponentials += own.exponentials;
        census.fractions += own.fractions;
        census.slashOperators += own.slashOperators;
        census.roots += own.roots;
        ++census.equations;
    }
    return census;
}

QString Removed(const QString& page)
{
    static const QRegularExpression element(
        QStringLiteral("<math\\b[^>]*>.*?</math>"), QRegularExpression::DotMatchesEverythingOption);
    return QString(page).remove(element);
}

// What a reading shows: script runs, scripts on the line, exp(…), slashes, roots, brackets left open.
struct Shown {
    int scripts = 0;
    int scriptsOnTheLine = 0;
    int exponentials = 0;
    int slashes = 0;
    int roots = 0;
    int openBrackets = 0;
    bool operator==(const Shown&) const = default;
};

Shown ShownIn(const QString& reading)
{
    static const QRegularExpression onTheLine(QStringLiteral("[\\^_]\\("));
    Shown shown;
    shown.scripts = static_cast<int>(reading.count(QStringLiteral("_{")) + reading.count(QStringLiteral("^{")));
    shown.scriptsOnTheLine = static_cast<int>(reading.count(onTheLine));
    shown.exponentials = static_cast<int>(reading.count(QStringLiteral("exp(")));
    shown.slashes = static_cast<int>(reading.count(QLatin1Char('/')));
    shown.roots = static_cast<int>(reading.count(QChar(0x221A)));
    shown.openBrackets = static_cast<int>(reading.count(QLatin1Char('(')) - reading.count(QLatin1Char(')'))
        + reading.count(QLatin1Char('[')) - reading.count(QLatin1Char(']')));
    return shown;
}

std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << "{scripts " << s.scripts << ", on the line " << s.scriptsOnTheLine << ", exp " << s.exponentials
               << ", slashes " << s.slashes << ", roots " << s.roots << ", open brackets " << s.openBrackets << "}";
}

QString ReadPage(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class HelpPages : public ::testing::Test {
protected:
    MessageRecorder m_messages;
    QMainWindow m_window;
    ProgramWindow m_program { m_window, { "Demo", "Demo program", "Demo" } };
    QDir m_pages { QStringLiteral(VELTRANE_SOURCE_DIR "/data/help") };
};

TEST_F(HelpPages, NoEquationIsFlattenedInTheViewer)
{
    const QStringList pages = m_pages.entryList({ "*.html" }, QDir::Files, QDir::Name);
    ASSERT_GE(pages.size(), 9);
    // The first page as the Help command opens it, the others as links followed from it.
    auto* viewer = qobject_cast<QTextBrowser*>(m_program.showHelpViewer(m_pages.filePath(pages.front())));
    ASSERT_NE(viewer, nullptr);
    int equations = 0;
    for (const QString& name : pages) {
        SCOPED_TRACE(name.toStdString());
        viewer->setSource(QUrl(name));
        const QString source = ReadPage(m_pages.filePath(name));
        const QString reading = Reading(*viewer->document());
        const QString bare = WithoutSpaces(reading);
        static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
        EXPECT_EQ(viewer->documentTitle(), title.match(source).captured(1)); // the page is shown
        const Census census = CensusOf(source);
        equations += census.equations;
        for (const QString& symbols : census.flattened)
            EXPECT_FALSE(bare.contains(symbols)) << "flattened: " << symbols.toStdString();
        for (const char* bad : { "pw(t)/100760", "C=0.1368T−110.3131−0.004252T" })
            EXPECT_FALSE(WithoutSpaces(viewer->toPlainText()).contains(QString::fromUtf8(bad))) << bad;

        Shown expected = ShownIn(ReadingOfHtml(Removed(source)));
        expected.scripts += census.scripts;
        expected.scriptsOnTheLine += census.scriptsOnTheLine;
        expected.exponentials += census.exponentials;
        expected.slashes += census.fractions + census.slashOperators;
        expected.roots += census.roots;
        EXPECT_EQ(ShownIn(reading), expected);
    }
    EXPECT_GE(equations, 20); // the pages hold equations to check
    EXPECT_TRUE(m_messages.messages().empty());
}

} // namespace
} // namespace veltrane::window
