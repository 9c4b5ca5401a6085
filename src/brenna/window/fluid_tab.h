#pragma once
// Brenna's fluid tab "3. Oxygen Solubility vs Fluid Composition": O2 in a fluid
// of twelve ions while one ion's concentration is swept, and its surface in the
// 3D window.

#include <array>
#include <functional>

#include "brenna/model/fluid.h"
#include "common/window/gas/gas_fields.h"
#include "common/window/gas/gas_main_window.h"

namespace veltrane::brenna {

class FluidTab : public window::gastabs::WorkingTab {
public:
    explicit FluidTab(QWidget* parent = nullptr);

    FluidInputs inputs() const;

    //! "Calculate" (BitBtn4).
    void BitBtn4Click();
    //! "3D-Graph" (BitBtn21).
    void BitBtn21Click(window::Tfrm_3DG& surface);
    //! Chooses the swept ion (index of the twelve ions) as its selector does.
    void selectIon(int ion);
    void Edit23Change();

    QString tableHeader() const override;

private:
    void build();
    void rg_grfClick();
    void humidityScrolled(int position);
    void updateRules();
    bool readInputs();
    bool temperatureRefused(const SweepResult<double>& rows, const QString& earlier);

    std::array<window::NumberField*, kFluidIons> m_ions {};
    std::array<QRadioButton*, kFluidIons> m_selectors {};
    int m_selected = gas::kMg;
    window::gastabs::FromTo m_range;
    window::ChoiceGroup* m_unitX = nullptr;
    window::NumberField* m_temperature = nullptr;
    window::NumberField* m_pH = nullptr;
    window::NumberField* m_gammaH = nullptr;
    window::gastabs::PressureFields m_pr;
    window::gastabs::HumidityFields m_hum;

    FluidSurfaceInputs m_surface;
    double m_span = 0;
};

} // namespace veltrane::brenna
