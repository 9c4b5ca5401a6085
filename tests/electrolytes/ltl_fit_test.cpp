// The Lin-Tseng-Lee parameters shipped in ELS_input.txt are fitted to the
// Pitzer-Mayorga values of the same salt; the file promises that they follow
// them within 0.01 in ln γ± and in φ everywhere from 0.001 mol/kg to the salt's
// Lin-Tseng-Lee m max. Checked here with the program's own model functions.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "electrolytes/model/els_data.h"
#include "electrolytes/model/salt_models.h"

using namespace veltrane::electrolytes;

namespace {

constexpr double kLowestMolality = 0.001; // mol/kg
constexpr double kFitLimit = 0.01;
constexpr int kGridPoints = 300;

// kGridPoints log-spaced and kGridPoints evenly spaced molalities from
// kLowestMolality to mMax, both ends included.
std::vector<double> molalityGrid(double mMax)
{
    std::vector<double> ms;
    for (int k = 0; k < kGridPoints; ++k) {
        const double t = static_cast<double>(k) / (kGridPoints - 1);
        ms.push_back(kLowestMolality * std::pow(mMax / kLowestMolality, t));
        ms.push_back(kLowestMolality + (mMax - kLowestMolality) * t);
    }
    return ms;
}

} // namespace

TEST(LinTsengLeeFit, ShippedSaltsFollowPitzerMayorgaFromLowMolalityToTheLimit)
{
    const auto data = LoadElsFile(VELTRANE_SOURCE_DIR "/data/electrolytes/ELS_input.txt");
    ASSERT_TRUE(data.ok()) << data.error();
    std::set<std::string> checked;
    for (const std::string& name : LoadSaltList(*data)) {
        const auto salt = SelectSalt(*data, name);
        ASSERT_TRUE(salt.ok()) << salt.error();
        if (!salt->ltlDataAvailable())
            continue;
        // The reference holds only up to the Pitzer-Mayorga limit.
        EXPECT_GT(salt->ltlMax, kLowestMolality) << name;
        EXPECT_LE(salt->ltlMax, salt->pitzerMax) << name;
        double worstLnGamma = 0, worstPhi = 0, atLnGamma = 0, atPhi = 0;
        for (const double m : molalityGrid(salt->ltlMax)) {
            const double i = IonicStrength(*salt, m);
            const double dLnGamma = std::abs(LtlLnGamma(*salt, i, m) - PitzerLnGamma(*salt, i, m));
            const double dPhi = std::abs(LtlPhi(*salt, i, m) - PitzerPhi(*salt, i, m));
            if (dLnGamma > worstLnGamma) {
                worstLnGamma = dLnGamma;
                atLnGamma = m;
            }
            if (dPhi > worstPhi) {
                worstPhi = dPhi;
                atPhi = m;
            }
        }
        EXPECT_LE(worstLnGamma, kFitLimit) << name << ": |d ln g| at m = " << atLnGamma << " mol/kg";
        EXPECT_LE(worstPhi, kFitLimit) << name << ": |d phi| at m = " << atPhi << " mol/kg";
        checked.insert(name);
    }
    // The check is not empty: most salts, NaCl and NaI among them, have data.
    EXPECT_TRUE(checked.count("NaCl"));
    EXPECT_TRUE(checked.count("NaI"));
    EXPECT_GE(checked.size(), 30u);
}
