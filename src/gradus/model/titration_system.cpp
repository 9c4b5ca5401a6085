#include "gradus/model/titration_system.h"

#include <cmath>
#include <numbers>

namespace veltrane::gradus {

void TitrationSystem::refreshLnBeta()
{
    for (int k = 0; k < ns; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        lnBeta[uk] = std::numbers::ln10 * lgBeta[uk];
        beta[uk] = std::exp(lnBeta[uk]);
    }
}

namespace {

struct SpeciesDefault {
    std::array<int, kMaxComponents> coefficients; // in component order
    double lgBeta;
};

void SetSpecies(TitrationSystem& s, std::initializer_list<SpeciesDefault> species)
{
    s.ns = 0;
    for (auto& row : s.a)
        row.fill(0);
    s.lgBeta.fill(0.0);
    for (const SpeciesDefault& d : species) {
        const auto k = static_cast<std::size_t>(s.ns++);
        for (int c = 0; c < s.nc; ++c)
            s.a[static_cast<std::size_t>(c)][k] = d.coefficients[static_cast<std::size_t>(c)];
        s.lgBeta[k] = d.lgBeta;
    }
}

} // namespace

TitrationSystem PredefinedSystem(int number)
{
    TitrationSystem s;
    s.number = number >= 1 && number <= kSystemCount ? number : 1;
    if (s.number == 4) {
        s.nc = 2;
        s.longNames = { "metal", "hydrogen", {} };
        s.shortNames = { "M", "H", {} };
    } else {
        s.nc = 3;
        s.longNames = { "Ligand", "metal", "hydrogen" };
        s.shortNames = { "L", "M", "H" };
    }
    switch (s.number) {
    case 1:
        s.n = 1;
        SetSpecies(s, { { { 1, 0, 1 }, 7.0 }, { { 1, 1, 0 }, 6.0 }, { { 0, 0, -1 }, kLgKw } });
        s.T = { 0.01, 0.01, 0.0 };
        break;
    case 2:
        s.n = 2;
        SetSpecies(s,
            { { { 1, 0, 1 }, 9.0 }, { { 1, 0, 2 }, 15.0 }, { { 1, 1, 0 }, 8.0 }, { { 2, 1, 0 }, 12.0 },
                { { 1, 1, 1 }, 13.0 }, { { 0, 0, -1 }, kLgKw } });
        s.T = { 0.01, 0.005, 0.0 };
        break;
    case 3:
        s.n = 1;
        SetSpecies(s, { { { 1, 0, 1 }, 8.2 }, { { 1, 1, 0 }, 5.6 }, { { 1, 1, -1 }, 1.4 }, { { 0, 0, -1 }, kLgKw } });
        s.T = { 0.01, 0.01, 0.0 };
        break;
    default:
        s.n = 1;
        SetSpecies(s, { { { 1, -1, 0 }, -13.0 }, { { 0, -1, 0 }, kLgKw } });
        s.T = { 0.01, 0.0, 0.0 };
        break;
    }
    s.T[static_cast<std::size_t>(s.hydrogen())] = s.n * s.analytical();
    s.refreshLnBeta();
    return s;
}

void ApplyStepwiseConstants(TitrationSystem& s, const StepwiseConstants& stepwise)
{
    if (s.number != 2)
        return;
    s.lgBeta[1] = s.lgBeta[0] + stepwise.lgKH2L;
    s.lgBeta[3] = s.lgBeta[2] + stepwise.lgKML2;
    s.lgBeta[4] = s.lgBeta[0] + stepwise.lgKMHL;
}

std::string SpeciesName(const TitrationSystem& s, int k)
{
    std::string name;
    if (k < 0 || k >= s.hydroxide())
        return name;
    for (int c = s.nc - 1; c >= 0; --c) {
        const int coefficient = s.a[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
        if (coefficient == 0)
            continue;
        name += s.shortNames[static_cast<std::size_t>(c)];
        if (coefficient != 1)
            name += std::to_string(coefficient);
    }
    return name;
}

// Measured titration of the ligand with the metal (system 2), the data of the
// curve-matching exercise, as the program has carried them.
const std::array<float, kExperimentalPoints> kExperimentalPH = { 2.411f, 2.43f, 2.456f, 2.48f, 2.504f, 2.52f, 2.557f,
    2.58f, 2.615f, 2.64f, 2.681f, 2.72f, 2.755f, 2.8f, 2.84f, 2.89f, 2.94f, 3.0f, 3.06f, 3.11f, 3.211f, 3.31f, 3.41f,
    3.57f, 3.688f, 3.85f, 4.036f, 4.19f, 4.345f, 4.46f, 4.576f, 4.66f, 4.753f, 4.82f, 4.895f, 4.96f, 5.012f, 5.06f,
    5.11f, 5.15f, 5.194f, 5.23f, 5.269f, 5.29f, 5.336f, 5.37f, 5.398f, 5.42f, 5.457f, 5.48f, 5.513f, 5.535f, 5.558f,
    5.59f, 5.622f, 5.65f, 5.677f, 5.71f, 5.733f, 5.76f, 5.79f, 5.82f, 5.851f, 5.88f, 5.916f, 5.95f, 5.987f, 6.03f,
    6.066f, 6.11f, 6.156f, 6.21f, 6.264f, 6.33f, 6.399f, 6.49f, 6.555f, 6.69f, 6.895f, 7.3f, 8.687f, 10.1f, 10.469f,
    10.62f, 10.77f, 10.86f, 10.946f, 11.01f, 11.071f, 11.12f, 11.168f, 11.2f, 11.247f, 11.28f, 11.314f, 11.343f,
    11.372f, 11.4f, 11.423f, 11.445f, 11.469f, 11.485f, 11.5f, 11.52f, 11.54f, 11.555f, 11.57f, 11.585f, 11.6f, 11.615f,
    11.63f, 11.65f, 11.66f, 11.67f, 11.68f, 11.69f, 11.7f, 11.71f, 11.72f, 11.73f, 11.74f, 11.75f, 11.76f, 11.77f,
    11.77f, 11.79f, 11.79f, 11.8f, 11.81f, 11.81f };

} // namespace veltrane::gradus
