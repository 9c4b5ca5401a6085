#include "heatwise/window/equation_pictures.h"

#include <QLabel>
#include <QVBoxLayout>

namespace veltrane::heatwise {

namespace {

// A fraction as a one-row table: numerator over a rule over denominator.
QString Fraction(const QString& top, const QString& bottom)
{
    return "<table style='display:inline' cellspacing='0' cellpadding='0'><tr><td align='center' "
           "style='border-bottom:1px solid black'>"
        + top + "</td></tr><tr><td align='center'>" + bottom + "</td></tr></table>";
}

// One displayed equation: its terms side by side in table cells, so that the
// fractions stand in the line.
QString Line(const QStringList& terms)
{
    QString html = "<table cellspacing='0' cellpadding='2'><tr>";
    for (const QString& t : terms)
        html += "<td valign='middle' style='font-size:15pt'>" + t + "</td>";
    return html + "</tr></table>";
}

const QString kLgK = "lg&nbsp;<i>K</i>";
const QString kRln10 = "<i>R</i>&nbsp;ln&nbsp;10";
const QString kTheta = "<i>&theta;</i>";

QString Symbols(const QString& extra = {})
{
    return "<p style='font-size:10pt'><i>T</i>, K; &theta; = 298.15 K; <i>R</i> = 8.31441 J/(mol&middot;K); "
           "&Delta;<i>H</i>&deg; in J/mol, &Delta;<i>S</i>&deg; and &Delta;<i>C</i><sub>p</sub>&deg; in "
           "J/(mol&middot;K)"
        + extra + "</p>";
}

QString Title(const QString& name, const QString& source)
{
    return "<p style='font-size:12pt'><b>" + name + "</b><br><span style='font-size:9pt'>" + source + "</span></p>";
}

} // namespace

QString EquationHtml(Model model, bool notes)
{
    auto title
        = [notes](const QString& name, const QString& source) { return notes ? Title(name, source) : QString(); };
    auto symbols = [notes](const QString& extra = {}) { return notes ? Symbols(extra) : QString(); };
    const QString dH = "&Delta;<i>H</i>&deg;";
    const QString dS = "&Delta;<i>S</i>&deg;";
    const QString dCp = "&Delta;<i>C</i><sub>p</sub>&deg;";
    const QString lgK298 = "lg&nbsp;<i>K</i><sub>298</sub>";
    switch (model) {
    case Model::VantHoff:
        return title("Van't Hoff equation", "integrated with a constant &Delta;H&deg;")
            + Line({ kLgK, "=", lgK298, "+", Fraction(dH, kRln10), "(", Fraction("1", kTheta), "&minus;",
                Fraction("1", "<i>T</i>"), ")" })
            + symbols();
    case Model::ReactionIsobar:
        return title("Reaction isobar equation", "constant &Delta;H&deg; and &Delta;S&deg;")
            + Line({ kLgK, "=", Fraction(dS, kRln10), "&minus;", Fraction(dH, kRln10 + "&middot;<i>T</i>") })
            + symbols();
    case Model::ExtendedIsobar:
        return title("Extended isobar equation", "constant &Delta;C<sub>p</sub>&deg;")
            + Line({ kLgK, "=", Fraction(dS, kRln10), "&minus;", Fraction(dH, kRln10 + "&middot;<i>T</i>"), "+",
                Fraction(dCp, kRln10), "(ln", Fraction("<i>T</i>", kTheta), "+", Fraction(kTheta, "<i>T</i>"),
                "&minus; 1)" })
            + symbols();
    case Model::ClarkeGlew:
        return title("Clarke - Glew equation", "E. C. W. Clarke, D. N. Glew, Trans. Faraday Soc. 62, 539 (1966)")
            + Line({ kLgK, "=", lgK298, "+", Fraction(dH, kRln10), "(", Fraction("1", kTheta), "&minus;",
                Fraction("1", "<i>T</i>"), ")", "+", Fraction(dCp, kRln10), "(", Fraction(kTheta, "<i>T</i>"),
                "&minus; 1 + ln", Fraction("<i>T</i>", kTheta), ")" })
            + symbols();
    case Model::ExtendedClarkeGlew:
        return title("Extended Clarke - Glew equation",
                   "E. C. W. Clarke, D. N. Glew, Trans. Faraday Soc. 62, 539 (1966), with "
                   "d&Delta;C<sub>p</sub>&deg;/d<i>T</i>")
            + Line({ kLgK, "=", lgK298, "+", Fraction(dH, kRln10), "(", Fraction("1", kTheta), "&minus;",
                Fraction("1", "<i>T</i>"), ")", "+", Fraction(dCp, kRln10), "(", Fraction(kTheta, "<i>T</i>"),
                "&minus; 1 + ln", Fraction("<i>T</i>", kTheta), ")" })
            + Line({ "&nbsp;&nbsp;&nbsp;&nbsp;", "+", Fraction("d&Delta;<i>C</i><sub>p</sub>&deg;", "d<i>T</i>"),
                Fraction(kTheta, "2&nbsp;" + kRln10), "(", Fraction("<i>T</i>", kTheta), "&minus;",
                Fraction(kTheta, "<i>T</i>"), "&minus; 2 ln", Fraction("<i>T</i>", kTheta), ")" })
            + symbols("; d&Delta;<i>C</i><sub>p</sub>&deg;/d<i>T</i> in J/(mol&middot;K<sup>2</sup>)");
    case Model::Dquant:
        return title("DQUANT equation", "after H. C. Helgeson, J. Phys. Chem. 71, 3121 (1967)")
            + Line({ kLgK, "=",
                Fraction("<i>z</i>(<i>T</i>)&middot;" + dS + " &minus; " + dH, kRln10 + "&middot;<i>T</i>") })
            + Line({ "<i>z</i>(<i>T</i>) = &theta; &minus; 218.297&middot;[1 &minus; exp(exp(0.01875&middot;<i>T</i> "
                     "&minus; 12.741) &minus; 7.84&middot;10<sup>&minus;4</sup> + (<i>T</i> &minus; &theta;)/219)]" })
            + symbols();
    case Model::Valentiner:
        return title("Valentiner equation", "S. Valentiner, Z. Phys. 42, 253 (1927)")
            + Line(
                { kLgK, "=", "<i>A</i>", "+", Fraction("<i>B</i>", "<i>T</i>"), "+", "<i>C</i>&nbsp;ln&nbsp;<i>T</i>" })
            + Line({ dH, "= " + kRln10 + "&middot;(<i>C</i>&theta; &minus; <i>B</i>),", "&nbsp;", dCp,
                "= " + kRln10 + "&middot;<i>C</i>" })
            + symbols();
    case Model::BlandamerRobertsonScott:
        return title("Blandamer - Robertson - Scott equation",
                   "M. J. Blandamer, R. E. Robertson, J. M. W. Scott, A. Vrielink, J. Am. Chem. Soc. 102, 2585 (1980)")
            + Line({ "ln&nbsp;<i>K</i>", "=",
                "<i>c</i><sub>0</sub> + <i>c</i><sub>1</sub><i>u</i> + "
                "<i>c</i><sub>2</sub><i>u</i><sup>2</sup> + <i>c</i><sub>3</sub><i>u</i><sup>3</sup>,",
                "&nbsp;", "<i>u</i> = <i>T</i> &minus; &theta;" })
            + Line({ dH, "= <i>R</i>&theta;<sup>2</sup><i>c</i><sub>1</sub>,", "&nbsp;", dCp,
                "= 2<i>R</i>&theta;<i>c</i><sub>1</sub> + 2<i>R</i>&theta;<sup>2</sup><i>c</i><sub>2</sub>" })
            + symbols();
    }
    return {};
}

EquationWindow::EquationWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("EquationWindow");
    setWindowTitle("Equation(s) used:");
    auto* layout = new QVBoxLayout(this);
    m_picture = new QLabel(this);
    m_picture->setObjectName("EquationPicture");
    m_picture->setTextFormat(Qt::RichText);
    m_picture->setStyleSheet("background: white; padding: 10px;");
    layout->addWidget(m_picture);
}

void EquationWindow::showModel(Model model)
{
    m_model = model;
    m_picture->setText(EquationHtml(model));
    m_picture->adjustSize();
    adjustSize();
    show();
    raise();
}

} // namespace veltrane::heatwise
