#pragma once
// The sea-water tab of Brenna ("4. Oxygen solubility in sea water") and Welkin
// ("2. Oxygen solubility in sea water"): O2 over a range of salinity or
// chlorinity by the Garcia-Gordon tables (and the hypersaline table), the
// Pitzer-Millero model with the Millero ASW or SSWE standard, or Millero's data
// at 25 °C; the comparison of the three and the
// surface of the 3D window. `Rules` (gas::BrennaRules or gas::WelkinRules) sets
// the precision and the checks of the calculation; the settings
// (GasTabSettings) the humidity bar and the temperature unit.

#include <functional>

#include "common/model/gas_rules.h"
#include "common/model/gas_seawater.h"
#include "common/window/gas/gas_fields.h"
#include "common/window/gas/gas_main_window.h"

namespace veltrane::window::gastabs {

template <class Rules>
class SeawaterTab : public WorkingTab {
public:
    explicit SeawaterTab(const GasTabSettings& settings = kBrennaTabSettings, QWidget* parent = nullptr);

    gas::SeawaterInputs inputs() const;

    //! " Calculate" (BitBtn5).
    void BitBtn5Click();
    //! "Calculate for hypersaline water" (BitBtn3).
    void BitBtn3Click();
    //! "Compare models and experimental data" (BitBtn11).
    void BitBtn11Click();
    //! "3D-Graph" (BitBtn27): ranges collected while the mark is not set, then
    //! the surface, then the calculation again.
    void BitBtn27Click(Tfrm_3DG& surface);
    void cb_numChange();

    QString tableHeader() const override;

private:
    void build();
    void calculate(bool hypersaline);
    void writeRows(const gas::SweepResult<typename Rules::Real>& rows, gas::SeawaterMethod method);
    void Edit23Change();
    void rg_fromClick();
    void rg_calcClick();
    void salinityChosen();
    void humidityScrolled(int position);
    void rg_tckClick();
    void updateRules();
    bool readInputs();
    void readout(QPointF value);

    SalinityRange m_range;
    NumberField* m_temperature = nullptr;
    QLabel* m_temperatureLabel = nullptr;
    ChoiceGroup* m_temperatureUnit = nullptr;
    ChoiceGroup* m_method = nullptr;
    ChoiceGroup* m_standard = nullptr;
    PressureFields m_pr;
    HumidityFields m_hum;
    QPushButton* m_hypersaline = nullptr;
    QPushButton* m_compare = nullptr;

    GasTabSettings m_settings;
    bool m_clearBeforeCalculate = true;
    gas::SeawaterSurfaceInputs m_surface;
    double m_salinitySpan = 0;
};

extern template class SeawaterTab<gas::BrennaRules>;
extern template class SeawaterTab<gas::WelkinRules>;

} // namespace veltrane::window::gastabs
