#include "common/window/help_viewer.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace veltrane::window {
namespace {

// One element of an equation; token elements (mi, mn, mo, mtext) keep their text.
struct MathNode {
    QString tag;
    QString text;
    QString variant; // mathvariant
    QString width; // mspace width
    std::vector<MathNode> children;
};

std::optional<MathNode> ParseMath(const QString& math)
{
    QXmlStreamReader xml(math);
    std::vector<MathNode> open;
    std::optional<MathNode> root;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            MathNode node;
            node.tag = xml.name().toString();
            node.variant = xml.attributes().value(QLatin1String("mathvariant")).toString();
            node.width = xml.attributes().value(QLatin1String("width")).toString();
            open.push_back(std::move(node));
        } else if (token == QXmlStreamReader::Characters && !open.empty()) {
            open.back().text += xml.text();
        } else if (token == QXmlStreamReader::EndElement && !open.empty()) {
            MathNode done = std::move(open.back());
            open.pop_back();
            done.text = done.text.simplified();
            if (open.empty())
                root = std::move(done);
            else
                open.back().children.push_back(std::move(done));
        }
    }
    if (xml.hasError() || !root || root->tag != QLatin1String("math"))
        return std::nullopt;
    return root;
}

bool Is(const MathNode& n, QLatin1String tag)
{
    return n.tag == tag;
}

// Elements that only group their children.
bool IsRow(const MathNode& n)
{
    return Is(n, QLatin1String("math")) || Is(n, QLatin1String("mrow")) || Is(n, QLatin1String("mstyle"));
}

const MathNode& Unwrapped(const MathNode& n)
{
    const MathNode* u = &n;
    while (IsRow(*u) && u->children.size() == 1)
        u = &u->children.front();
    return *u;
}

// An operator, optionally one of the characters of `among`.
bool IsMo(const MathNode& n, QStringView among = {})
{
    if (!Is(n, QLatin1String("mo")))
        return false;
    return among.isEmpty() || (n.text.size() == 1 && among.contains(n.text.front()));
}

bool Opens(const MathNode& n)
{
    return IsMo(n, u"([{⟨");
}

bool Closes(const MathNode& n)
{
    return IsMo(n, u")]}⟩");
}

bool IsFunction(const MathNode& n)
{
    static const QStringList names { "ln", "lg", "log", "exp", "sin", "cos", "tan", "sinh", "cosh", "tanh", "lim",
        "max", "min" };
    return Is(n, QLatin1String("mi")) && names.contains(n.text);
}

// A row whose first child opens a bracket that its last child closes.
bool IsFenced(const MathNode& row)
{
    const auto& c = row.children;
    if (!IsRow(row) || c.size() < 2 || !Opens(c.front()) || !Closes(c.back()))
        return false;
    int depth = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        depth += Opens(c[i]) ? 1 : Closes(c[i]) ? -1 : 0;
        if (depth == 0 && i + 1 < c.size())
            return false;
    }
    return true;
}

// The index of the bracket that matches the one at `at` (searching back from a
// closing one, forward from an opening one); `at` itself when none does.
std::size_t MatchingBracket(const std::vector<MathNode>& items, std::size_t at)
{
    const std::ptrdiff_t step = Closes(items[at]) ? -1 : 1;
    int depth = 0;
    for (auto k = static_cast<std::ptrdiff_t>(at); k >= 0 && k < static_cast<std::ptrdiff_t>(items.size()); k += step) {
        const auto& item = items[static_cast<std::size_t>(k)];
        depth += Opens(item) ? 1 : Closes(item) ? -1 : 0;
        if (depth == 0)
            return static_cast<std::size_t>(k);
    }
    return at;
}

// Reads as one operand without parentheses: a token, a scripted or rooted
// element, or a bracketed group.
bool IsAtom(const MathNode& n)
{
    const MathNode& u = Unwrapped(n);
    if (IsRow(u))
        return u.children.empty() || IsFenced(u);
    return !Is(u, QLatin1String("mfrac"));
}

// Whether a row holds one of the operators `among` outside its brackets.
bool HasOperatorOutsideBrackets(const MathNode& n, QStringView among)
{
    const MathNode& u = Unwrapped(n);
    if (!IsRow(u) || IsFenced(u))
        return false;
    int depth = 0;
    for (const MathNode& c : u.children) {
        depth += Opens(c) ? 1 : Closes(c) ? -1 : 0;
        if (depth == 0 && IsMo(c, among))
            return true;
    }
    return false;
}

// Spaces that the HTML reader would otherwise collapse into one plain space.
QString Unbroken(const QString& spaces)
{
    return QStringLiteral("<span style=\"white-space: pre\">") + spaces + QStringLiteral("</span>");
}

const QString kThinSpace = Unbroken(QString(QChar(0x2009)));
const QChar kNoBreakSpace(0x00A0);
const QChar kWordJoiner(0x2060);

// `html` with its spaces (outside tags) made no-break spaces, so that a line
// is not broken inside it.
QString Unbreakable(QString html)
{
    bool inTag = false;
    for (QChar& c : html) {
        inTag = c == QLatin1Char('<') || (inTag && c != QLatin1Char('>'));
        if (!inTag && c == QLatin1Char(' '))
            c = kNoBreakSpace;
    }
    return html;
}

bool IsToken(const MathNode& n)
{
    return Is(n, QLatin1String("mi")) || Is(n, QLatin1String("mn")) || Is(n, QLatin1String("mo"));
}

// e raised to more than one symbol, which reads better as exp(…) on the line.
bool IsExponential(const MathNode& n)
{
    if (!Is(n, QLatin1String("msup")) || n.children.size() != 2)
        return false;
    const MathNode& base = Unwrapped(n.children[0]);
    return Is(base, QLatin1String("mi")) && base.text == QLatin1String("e") && !IsToken(Unwrapped(n.children[1]));
}

QString Parenthesized(const QString& html)
{
    return QLatin1Char('(') + html + QLatin1Char(')');
}

const QStringList kScripted { "msub", "msup", "msubsup", "munder", "mover", "munderover", "mroot" };

// Whether `n` holds a sub- or superscript (e raised as exp(…) is none).
bool HoldsScript(const MathNode& n)
{
    if (kScripted.contains(n.tag) && !IsExponential(n))
        return true;
    return std::any_of(n.children.begin(), n.children.end(), HoldsScript);
}

class MathHtml {
public:
    QString node(const MathNode& n) const;

private:
    QString row(const std::vector<MathNode>& items) const;
    QString token(const MathNode& n) const;
    QString spacedOperator(const std::vector<MathNode>& items, std::size_t i) const;
    QString operand(const MathNode& n) const;
    QString scripted(const MathNode& base, const MathNode* below, const MathNode* above) const;
    QString script(const MathNode& s, bool raised) const;
    QString fraction(const MathNode& n) const;
    QString root(const std::vector<MathNode>& radicand, const MathNode* index) const;
};

QString MathHtml::node(const MathNode& n) const
{
    const auto& c = n.children;
    const QString& tag = n.tag;
    if (tag == QLatin1String("mi") || tag == QLatin1String("mn") || tag == QLatin1String("mo")
        || tag == QLatin1String("mtext") || tag == QLatin1String("ms") || tag == QLatin1String("mspace"))
        return token(n);
    if (tag == QLatin1String("mfrac") && c.size() == 2)
        return fraction(n);
    if (tag == QLatin1String("msqrt"))
        return root(c, nullptr);
    if (tag == QLatin1String("mroot") && c.size() == 2)
        return root({ c[0] }, &c[1]);
    if ((tag == QLatin1String("msub") || tag == QLatin1String("munder")) && c.size() == 2)
        return scripted(c[0], &c[1], nullptr);
    if (IsExponential(n))
        return QStringLiteral("exp") + Parenthesized(node(c[1]));
    if ((tag == QLatin1String("msup") || tag == QLatin1String("mover")) && c.size() == 2)
        return scripted(c[0], nullptr, &c[1]);
    if ((tag == QLatin1String("msubsup") || tag == QLatin1String("munderover")) && c.size() == 3)
        return scripted(c[0], &c[1], &c[2]);
    return row(c);
}

QString MathHtml::row(const std::vector<MathNode>& items) const
{
    std::vector<QString> pieces;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MathNode& c = items[i];
        const MathNode* before = i > 0 ? &items[i - 1] : nullptr;
        const MathNode* after = i + 1 < items.size() ? &items[i + 1] : nullptr;
        QString html = IsMo(c) ? spacedOperator(items, i) : node(c);
        if (Is(c, QLatin1String("mfrac"))) {
            // "ln (a/b)", "x/(a/b)" and "(a/b)(c + d)" keep the fraction together.
            const bool factorAfter = after && (!IsMo(*after) || Opens(*after) || IsMo(*after, u"∑∏√"));
            if (factorAfter || (before && (IsFunction(*before) || IsMo(*before, u"/"))))
                html = Parenthesized(html);
        } else if (IsFunction(c) || IsExponential(c)) {
            // "R ln 10", "m exp(…)"
            if (before && ((!IsMo(*before) && !Is(*before, QLatin1String("mspace"))) || Closes(*before)))
                html.prepend(QLatin1Char(' '));
            if (after && !IsMo(*after) && IsFunction(c))
                html += kNoBreakSpace; // "ln 10" stays on one line
        } else if (Is(c, QLatin1String("munder")) && after && !c.children.empty() && IsMo(c.children.front(), u"∑∏")) {
            html += kThinSpace; // "∑ₖ x" as "∑ x" is spaced
        }
        pieces.push_back(html);
    }
    // A "/" written in the row binds its operands, brackets included, as a fraction does.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        if (!IsMo(items[i], u"/"))
            continue;
        const std::size_t from = Closes(items[i - 1]) ? MatchingBracket(items, i - 1) : i - 1;
        const std::size_t to = Opens(items[i + 1]) ? MatchingBracket(items, i + 1) : i + 1;
        for (std::size_t k = from; k <= to; ++k)
            pieces[k] = Unbreakable(pieces[k]);
        pieces[i] = kWordJoiner + pieces[i] + kWordJoiner;
    }
    QString out;
    for (const QString& piece : pieces)
        out += piece;
    return out;
}

QString MathHtml::token(const MathNode& n) const
{
    if (Is(n, QLatin1String("mspace"))) {
        static const QRegularExpression ems(QStringLiteral("^\\s*([0-9.]+)\\s*em\\s*$"));
        const QRegularExpressionMatch m = ems.match(n.width);
        const int count = m.hasMatch() ? std::max(1, static_cast<int>(std::lround(m.captured(1).toDouble()))) : 1;
        return Unbroken(QString(count, QChar(0x2003)));
    }
    const QString text = n.text.toHtmlEscaped();
    if (!Is(n, QLatin1String("mi")))
        return text;
    const bool oneLetter = n.text.size() == 1 || (n.text.size() == 2 && n.text.front().isHighSurrogate());
    if (n.variant == QLatin1String("bold"))
        return QStringLiteral("<b>") + text + QStringLiteral("</b>");
    if (n.variant == QLatin1String("italic") || (n.variant.isEmpty() && oneLetter))
        return QStringLiteral("<i>") + text + QStringLiteral("</i>");
    return text;
}

QString MathHtml::spacedOperator(const std::vector<MathNode>& items, std::size_t i) const
{
    const MathNode& c = items[i];
    const QString text = c.text.toHtmlEscaped();
    const bool last = i + 1 == items.size();
    const QString after = last ? QString() : QStringLiteral(" ");
    // A sign after nothing, an operator or an opening bracket is a prefix ("−4", "(−x").
    const bool prefix = i == 0 || (IsMo(items[i - 1]) && !Closes(items[i - 1]) && !IsMo(items[i - 1], u"…°′*"));
    if (IsMo(c, u"=<>≤≥≈≠→⇌"))
        return (i == 0 ? QString() : QStringLiteral(" ")) + text + after;
    if (IsMo(c, u"+−-±∓"))
        return prefix ? text : QLatin1Char(' ') + text + after;
    if (IsMo(c, u","))
        return text + after;
    if (IsMo(c, u"∑∏"))
        return text + (last ? QString() : kThinSpace);
    return text;
}

QString MathHtml::operand(const MathNode& n) const
{
    const QString html = node(n);
    return IsAtom(n) ? html : Parenthesized(html);
}

QString MathHtml::scripted(const MathNode& base, const MathNode* below, const MathNode* above) const
{
    QString out = operand(base);
    if (below)
        out += script(*below, false);
    if (above)
        out += script(*above, true);
    return out;
}

QString MathHtml::script(const MathNode& s, bool raised) const
{
    const QString html = node(s);
    if (raised && IsMo(Unwrapped(s), u"°′″"))
        return html; // raised glyphs already: "ΔH°"
    // QTextBrowser raises or lowers text by one step only: a script that holds
    // scripts of its own is written on the line, as ^(…) or _(…).
    if (HoldsScript(s))
        return QLatin1Char(raised ? '^' : '_') + Parenthesized(html);
    return raised ? QStringLiteral("<sup>") + html + QStringLiteral("</sup>")
                  : QStringLiteral("<sub>") + html + QStringLiteral("</sub>");
}

QString MathHtml::fraction(const MathNode& n) const
{
    const MathNode& numerator = n.children[0];
    const MathNode& denominator = n.children[1];
    QString top = node(numerator);
    if (Is(Unwrapped(numerator), QLatin1String("mfrac")) || HasOperatorOutsideBrackets(numerator, u"+−-±∓=<>≤≥≈/,"))
        top = Parenthesized(top);
    // A fraction on one line reads as one only when it is not broken.
    return Unbreakable(top + kWordJoiner + QLatin1Char('/') + kWordJoiner + operand(denominator));
}

QString MathHtml::root(const std::vector<MathNode>& radicand, const MathNode* index) const
{
    const QString prefix = index ? script(*index, true) : QString();
    MathNode group;
    group.tag = QStringLiteral("mrow");
    group.children = radicand;
    const QString html = node(group);
    if (!IsAtom(group))
        return prefix + QStringLiteral("√") + Parenthesized(html);
    return prefix + QStringLiteral("√<span style=\"text-decoration: overline\">") + html + QStringLiteral("</span>");
}

} // namespace

QString MathMlToHtml(const QString& math)
{
    const std::optional<MathNode> root = ParseMath(math);
    if (!root)
        return math;
    return QStringLiteral("<span style=\"font-family: 'DejaVu Serif', 'Liberation Serif', serif\">")
        + MathHtml().node(*root) + QStringLiteral("</span>");
}

QString PageWithoutMathMl(const QString& page)
{
    static const QRegularExpression element(
        QStringLiteral("<math\\b[^>]*>.*?</math>"), QRegularExpression::DotMatchesEverythingOption);
    QString out;
    qsizetype done = 0;
    for (auto it = element.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(page).mid(done, m.capturedStart() - done);
        out += MathMlToHtml(m.captured());
        done = m.capturedEnd();
    }
    out += QStringView(page).mid(done);
    return out;
}

HelpViewer::HelpViewer(QWidget* parent)
    : QTextBrowser(parent)
{
}

QVariant HelpViewer::loadResource(int type, const QUrl& name)
{
    const QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource)
        return resource;
    if (resource.typeId() == QMetaType::QString)
        return PageWithoutMathMl(resource.toString());
    if (resource.typeId() != QMetaType::QByteArray)
        return resource;
    const QByteArray bytes = resource.toByteArray();
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    const QString page = decoder.isValid() ? decoder.decode(bytes) : QString::fromUtf8(bytes);
    return PageWithoutMathMl(page);
}

} // namespace veltrane::window
