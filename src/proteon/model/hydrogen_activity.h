#pragma once
// Activity coefficient of H+ in a background electrolyte at 298 K, and pKw and
// the H+ activity coefficient in sea water by four models.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/message.h"
#include "common/model/result.h"
#include "proteon/model/acid_data.h"

namespace veltrane::proteon {

struct HydrogenActivity {
    double lgGamma = 0.0; // molal scale, lg γH+
    double lgY = 0.0; // molar scale, lg yH+
};

//! lg γH+ and lg yH+ of trace H+ at molality m of a background at 298 K, from
//! the "[Activity" parameters q0..q3 and the "[Conversion" coefficients a, b.
HydrogenActivity HydrogenActivityAt(double molality, const ActivityLine& q, const ConversionLine& conversion);

//! Fails with the warning "The ionic srength range used is 0.0 - 2.0
//! (molality)" when a field is above 2; the value is kept.
Status IonicStrengthFieldCheck(double molality);

struct HydrogenActivityRow {
    double molality = 0.0;
    HydrogenActivity value;
};

//! The table over the molality column; fails naming a missing "[Activity" or
//! "[Conversion" line.
Result<std::vector<HydrogenActivityRow>> HydrogenActivitySweep(
    const AcidData& data, std::string_view background, const std::vector<std::string>& molalityTexts);

enum class PkwModel {
    CulbersonPytkowicz = 0, // "From Culberson-Pytkowicz-Dickson-Riley-Hansson's data"
    MilleroEquation = 1, // "From Millero equation"
    MilleroIonPairing = 2, // "From Millero ion pairing model"
    SammartanoDeRobertis = 3, // "Sammortano-De Robertis method"
};

//! The four model names as listed.
const std::array<std::string_view, 4>& PkwModelNames();
//! The names of the comparison series of each model.
const std::array<std::string_view, 4>& PkwSeriesNames();

//! pKw of pure water at t °C.
double PurePkw(double celsius);
//! γH+ in sea water at salinity S ‰, from ion-pairing model data (Millero).
double SeaWaterGammaH(double salinity);
//! pKw of sea water at t °C and salinity S ‰ by the chosen model.
double SeaWaterPkw(PkwModel model, double celsius, double salinity);

struct PkwRow {
    double value = 0.0; // salinity or chlorinity as typed
    double pKw = 0.0;
    std::optional<double> lgGammaH; // computed at 20..30 °C or in a comparison
    std::optional<double> gammaH;
};

struct PkwTable {
    Messages messages;
    bool computed = false;
    std::vector<PkwRow> rows;
};

//! The checks run when the temperature or a salinity field changes: above 50
//! they give the message and the value the field is set to.
struct FieldLimit {
    Message message;
    std::string resetText; // "50"
};
std::optional<FieldLimit> SeaTemperatureFieldCheck(double celsius);
std::optional<FieldLimit> SeaSalinityFieldCheck(double value);

//! pKw (and γH+) over the value column; the checks run in this order: the ion
//! pairing model's temperature, the salinity or chlorinity range, the γ
//! temperature warning (skipped in a comparison, where γ is always computed).
Result<PkwTable> SeaWaterPkwTable(PkwModel model, double celsius, double lower, double upper, bool chlorinity,
    const std::vector<std::string>& valueTexts, bool comparison = false);

struct PkwComparison {
    Messages messages;
    bool computed = false;
    //! Per model (index = model number): the series, empty when not ticked or
    //! when the model refuses the temperature.
    std::array<std::vector<PkwRow>, 4> series;
};

//! The model comparison: models 3, 2, 1, then 0, each ticked one into its own series.
Result<PkwComparison> ComparePkwModels(const std::array<bool, 4>& ticked, double celsius, double lower, double upper,
    bool chlorinity, const std::vector<std::string>& valueTexts);

//! Text of the "Information" box of the sea-water tab.
std::string_view PkwInformation();

} // namespace veltrane::proteon
