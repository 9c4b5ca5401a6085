#include "gradus/model/titration_model.h"

#include <algorithm>
#include <cmath>

#include "common/model/number_text.h"

namespace veltrane::gradus {

namespace {

using std::size_t;

constexpr auto U(int i)
{
    return static_cast<size_t>(i);
}

// The scroll bars of the titration window, in the order of `Quantity`.
const std::array<QuantityScale, kQuantityCount> kScales = { {
    { "lg K(HL)", 0, 100, 1.0, 0.1 },
    { "lg K(H2L)", 0, 100, 1.0, 0.1 },
    { "lg K(ML)", 0, 100, 1.0, 0.1 },
    { "lg K(ML2)", 0, 100, 1.0, 0.1 },
    { "lg K(M+HL)", 0, 100, 1.0, 0.1 },
    { "lg B(MH-1L)", 1, 200, -14.0, 0.1 },
    { "lg *K1", 1, 140, -13.0, 0.1 },
    { "lg L(T)", 1, 50, -1.0, -0.1 },
    { "lg M(T)", 1, 50, -1.0, -0.1 },
} };

// Species of each quantity's constant per system (−1: none); totals apart.
constexpr std::array<std::array<int, kSystemCount>, kQuantityCount> kSpeciesOf = { {
    { 0, 0, 0, -1 }, // lg K(HL)
    { -1, 1, -1, -1 }, // lg K(H2L)
    { 1, 2, 1, -1 }, // lg K(ML)
    { -1, 3, -1, -1 }, // lg K(ML2)
    { -1, 4, -1, -1 }, // lg K(M+HL)
    { -1, -1, 2, -1 }, // lg β(MH−1L)
    { -1, -1, -1, 0 }, // lg *K1
    { -1, -1, -1, -1 }, // lg C_L
    { -1, -1, -1, -1 }, // lg C_M
} };

int SpeciesOf(int number, Quantity q)
{
    return kSpeciesOf[U(static_cast<int>(q))][U(number - 1)];
}

} // namespace

int QuantityScale::position(double v) const
{
    // Held within the bar before it becomes an int: the position of a value far
    // beyond the bar does not fit in one. Not a number gives the first position.
    const double p = std::round((v - atOne) / step) + 1.0;
    if (std::isnan(p))
        return first;
    return static_cast<int>(std::clamp(p, static_cast<double>(first), static_cast<double>(last)));
}

double QuantityScale::minimum() const
{
    return std::min(value(first), value(last));
}

double QuantityScale::maximum() const
{
    return std::max(value(first), value(last));
}

bool QuantityScale::contains(double v) const
{
    return std::isfinite(v) && v >= minimum() - 1e-9 && v <= maximum() + 1e-9;
}

const QuantityScale& ScaleOf(Quantity q)
{
    return kScales[U(static_cast<int>(q))];
}

bool Applies(int number, Quantity q)
{
    if (number < 1 || number > kSystemCount)
        return false;
    switch (q) {
    case Quantity::LgCL:
        return number != 4;
    case Quantity::LgCM:
        return number != 3;
    default:
        return SpeciesOf(number, q) >= 0;
    }
}

TitrationModel::TitrationModel()
{
    (void)selectSystem(1);
}

Status TitrationModel::selectSystem(int number)
{
    if (number < 1 || number > kSystemCount)
        return Failure { "system " + std::to_string(number) + " does not exist: the systems are 1 to "
            + std::to_string(kSystemCount) };
    m_system = PredefinedSystem(number);
    m_stepwise = StepwiseConstants {};
    m_protonationDue = true;
    recomputeProtonationOnly();
    return {};
}

double TitrationModel::value(Quantity q) const
{
    const auto& beta = m_system.lgBeta;
    switch (q) {
    case Quantity::LgKH2L:
        return m_stepwise.lgKH2L;
    case Quantity::LgKML2:
        return m_stepwise.lgKML2;
    case Quantity::LgKMHL:
        return m_stepwise.lgKMHL;
    case Quantity::LgCL:
        return std::log10(m_system.T[0]);
    case Quantity::LgCM:
        return std::log10(m_system.T[m_system.number == 4 ? 0 : 1]);
    default: {
        const int k = SpeciesOf(m_system.number, q);
        return k >= 0 ? beta[U(k)] : 0.0;
    }
    }
}

Status TitrationModel::setValue(Quantity q, double v)
{
    const QuantityScale& scale = ScaleOf(q);
    if (!Applies(m_system.number, q))
        return Failure { std::string(scale.label) + ": system " + std::to_string(m_system.number) + " ("
            + std::string(kSystemTexts[U(m_system.number - 1)]) + ") has no such quantity" };
    if (!scale.contains(v))
        return Failure { std::string(scale.label) + ": " + GeneralText(v) + " is outside the range "
            + FixedText(scale.minimum(), 1) + " to " + FixedText(scale.maximum(), 1) };
    auto& beta = m_system.lgBeta;
    auto& T = m_system.T;
    const bool two = m_system.number == 2;
    switch (q) {
    case Quantity::LgKHL:
        beta[0] = v;
        if (two)
            beta[1] = v + m_stepwise.lgKH2L;
        m_protonationDue = true;
        break;
    case Quantity::LgKH2L:
        m_stepwise.lgKH2L = v;
        beta[1] = beta[0] + v;
        m_protonationDue = true;
        break;
    case Quantity::LgKML:
        beta[U(SpeciesOf(m_system.number, q))] = v;
        if (two && m_stepwise.lgKML2 > 0.001)
            beta[3] = v + m_stepwise.lgKML2;
        break;
    case Quantity::LgKML2:
        m_stepwise.lgKML2 = v;
        beta[3] = beta[2] + v;
        break;
    case Quantity::LgKMHL:
        m_stepwise.lgKMHL = v;
        beta[4] = beta[0] + v;
        break;
    case Quantity::LgBetaMH_1L:
    case Quantity::LgKStar:
        beta[U(SpeciesOf(m_system.number, q))] = v;
        break;
    case Quantity::LgCL:
        T[0] = std::pow(10.0, v);
        if (m_system.number == 3)
            T[1] = T[0];
        m_protonationDue = true;
        break;
    case Quantity::LgCM:
        if (m_system.number == 4) {
            T[0] = std::pow(10.0, v);
            m_protonationDue = true;
        } else {
            T[1] = std::pow(10.0, v);
        }
        break;
    }
    return {};
}

void TitrationModel::applyStepwiseConstants()
{
    ApplyStepwiseConstants(m_system, m_stepwise);
}

Status TitrationModel::setDisplayComponent(int component)
{
    if (component < 0 || component >= m_system.hydrogen())
        return Failure { m_system.number == 4 ? "system 4 shows the percentages of its metal only"
                                              : "the percentages are those of the ligand (0) or of the metal (1)" };
    m_system.display = component;
    return {};
}

void TitrationModel::recomputeProtonationOnly()
{
    CalcProtonationOnly(m_system, m_state, m_protonationOnly);
    m_protonationDue = false;
}

void TitrationModel::recompute()
{
    if (m_protonationDue)
        recomputeProtonationOnly();
    RunPHSweep(m_system, m_state, m_distribution);
    CalcPercentages(m_system, m_distribution, m_percentages);
    RunTitration(m_system, m_state, m_titration);
}

} // namespace veltrane::gradus
