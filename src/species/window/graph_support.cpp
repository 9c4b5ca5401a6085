#include "species/window/graph_support.h"

#include <cstdlib>

#include <array>

#include "common/model/number_text.h"

namespace veltrane::species {

namespace {

// Strong, distinct colours first; the lighter ones come late so that a system
// with few species draws only well-contrasted curves.
constexpr std::array<QRgb, 16> kPalette = {
    0xFF0000, // red
    0x008000, // green
    0x0000FF, // blue
    0xFF8C00, // orange
    0x800080, // purple
    0x008080, // teal
    0xFF00FF, // fuchsia
    0x808000, // olive
    0x000080, // navy
    0x800000, // maroon
    0x00B000, // lime
    0x808080, // grey
    0xC8A000, // dark yellow
    0x00B0D0, // aqua
    0x8B4513, // brown
    0x000000, // black
};

bool isWhite(const QColor& c)
{
    return c.red() == 255 && c.green() == 255 && c.blue() == 255;
}

} // namespace

QColor PaletteColour(int index)
{
    return QColor::fromRgb(kPalette[static_cast<std::size_t>(((index % 16) + 16) % 16)]);
}

QColor PercentCurveColour(int series)
{
    while (series > 15)
        series -= 15;
    return PaletteColour(series);
}

QColor LgCurveColour(int series)
{
    while (series > 16)
        series -= 16;
    const QColor c = PaletteColour(series);
    return isWhite(c) ? QColor(Qt::cyan) : c;
}

QColor PieSliceColour(int slice)
{
    std::vector<QColor> colours;
    for (int i = 0; i < 16; ++i)
        if (!isWhite(PaletteColour(i)))
            colours.push_back(PaletteColour(i));
    const int repeat = std::min<int>(15, static_cast<int>(colours.size()));
    return colours[static_cast<std::size_t>(slice % repeat)];
}

QString BasisName(const SweepResults& results)
{
    return QString::fromStdString(results.profile.reactants[static_cast<std::size_t>(results.basis())].name);
}

QString BottomAxisTitle(const SweepResults& results)
{
    switch (results.settings.kind) {
    case SweepKind::PX:
        return QStringLiteral("p(")
            + QString::fromStdString(results.profile.reactants[static_cast<std::size_t>(results.settings.varied)].name)
            + QStringLiteral(")");
    case SweepKind::Total:
        return BasisName(results) + QStringLiteral(" in mMol dm-3");
    case SweepKind::PH:
        break;
    }
    return QStringLiteral("pH");
}

QString ReadoutXPrefix(const SweepResults& results)
{
    switch (results.settings.kind) {
    case SweepKind::PX:
        return QStringLiteral("pX ");
    case SweepKind::Total:
        return QStringLiteral("Total ");
    case SweepKind::PH:
        break;
    }
    return QStringLiteral("pH ");
}

QStringList SpeciesNames(const SweepResults& results)
{
    QStringList names { BasisName(results) };
    for (int k = 0; k < results.complexes; ++k)
        names << QString::fromStdString(results.profile.constants[static_cast<std::size_t>(k)].name);
    for (int s = 0; s < results.solids; ++s)
        names << QString::fromStdString(results.profile.solids[static_cast<std::size_t>(s)].name);
    return names;
}

QStringList SpeciesCompositions(const SweepResults& results)
{
    const SpeciationProfile& profile = results.profile;
    const int n = profile.reactantCount;
    auto composition = [&](const std::string& name, const std::array<int, kMaxReactants>& coefficients) {
        QString text = QString::fromStdString(name) + QStringLiteral(" =");
        bool first = true;
        for (int j = 0; j < n; ++j) {
            const int c = coefficients[static_cast<std::size_t>(j)];
            if (c == 0)
                continue;
            const QString reactant = j == n - 1
                ? QStringLiteral("H")
                : QString::fromStdString(profile.reactants[static_cast<std::size_t>(j)].name);
            const QString sign = c < 0 ? QStringLiteral(" \u2212 ")
                : first                ? QStringLiteral(" ")
                                       : QStringLiteral(" + ");
            text += sign + (std::abs(c) > 1 ? QString::number(std::abs(c)) + QLatin1Char(' ') : QString()) + reactant;
            first = false;
        }
        return text;
    };
    QStringList hints { BasisName(results) };
    for (int k = 0; k < results.complexes; ++k) {
        const Equilibrium& e = profile.constants[static_cast<std::size_t>(k)];
        hints << composition(e.name, e.coefficients);
    }
    for (int s = 0; s < results.solids; ++s) {
        const Equilibrium& e = profile.solids[static_cast<std::size_t>(s)];
        hints << composition(e.name, e.coefficients);
    }
    return hints;
}

int ComplexAndSolidCount(const SweepResults& results)
{
    return results.complexes + results.solids;
}

std::vector<int> UnconvergedPoints(const SweepResults& results)
{
    std::vector<int> points;
    for (int p = 0; p < results.points; ++p)
        if (!results.converged(p))
            points.push_back(p);
    return points;
}

QString UnconvergedNote(const SweepResults& results)
{
    const auto points = UnconvergedPoints(results);
    if (points.empty())
        return {};
    return QString::number(points.size()) + (points.size() == 1 ? QStringLiteral(" point") : QStringLiteral(" points"))
        + QStringLiteral(" did not converge (red marks on the graph): their values are not reliable");
}

QString Fixed(double value, int width, int decimals)
{
    return QString::fromStdString(FormatFixed(value, width, decimals));
}

} // namespace veltrane::species
