#pragma once
// The program's own help viewer, used when no program of the desktop opens a
// help page. The pages write their equations in MathML, which a browser
// typesets and QTextBrowser does not: it would run the symbols of a formula
// together ("pw(t)/100760"). The viewer therefore rewrites every <math>
// element, as it loads a page, into HTML that it can show:
//
//   - identifiers of one letter in italics, numbers and operators upright,
//     spaces around relations and binary operators;
//   - sub- and superscripts (msub, msup, msubsup, munder, mover) as <sub> and
//     <sup>; as QTextBrowser raises text by one step only, a script that holds
//     scripts of its own is written on the line as "^(…)" or "_(…)" ("γ_(O₂)"
//     with a lowered 2); e raised to more than one symbol as "exp(…)" on the
//     line, and a raised "°" or "′" as the glyph itself ("ΔH°");
//   - a fraction as "numerator/denominator" on one line, with parentheses
//     where the line would otherwise read differently: around a numerator
//     holding a sum, a relation or a division, around a denominator of more
//     than one factor, and around the whole fraction after a function name or
//     a "/" and before a factor it multiplies; no line is broken inside a
//     fraction or between a function name and its argument;
//   - a square root as "√" over an overlined radicand ("√(…)" when the radicand
//     has several terms); mspace as em spaces.
//
// So each equation has one source, the MathML of the page.

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

class QWidget;

namespace veltrane::window {

//! The HTML the viewer shows for one <math> element (its whole text, tags
//! included). Text that is not well-formed MathML comes back unchanged.
QString MathMlToHtml(const QString& math);

//! `page` with every <math> element replaced by MathMlToHtml of it.
QString PageWithoutMathMl(const QString& page);

//! A QTextBrowser whose HTML pages (the first and every linked one) have their
//! equations rewritten by PageWithoutMathMl as they are loaded.
class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace veltrane::window
