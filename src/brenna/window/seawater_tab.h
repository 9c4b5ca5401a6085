#pragma once
// The sea-water tab "4. Oxygen solubility in sea water" of Brenna, also used by
// Welkin: O2 over a range of salinity or chlorinity by the Garcia-Gordon tables
// (and the hypersaline table), the Pitzer-Millero model with the Millero ASW or
// SSWE standard, or Millero's data at 25 °C; the comparison of the three and the
// surface of the 3D window. `Rules` (gas::BrennaRules or gas::WelkinRules) sets
// the precision and the checks of the calculation; the settings
// (GasTabSettings) the humidity bar and the temperature unit.

#include <QWidget>

#include "brenna/window/gas_tab_controls.h"
#include "common/model/gas_rules.h"
#include "common/model/gas_seawater.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;

namespace veltrane::window {
class ChartView;
class Tfrm_3DG;
} // namespace veltrane::window

namespace veltrane::brenna {


template <class Rules>
class SeawaterTab : public QWidget {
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
    void BitBtn27Click(window::Tfrm_3DG& surface);
    //! Clears the ranges-set mark (the next 3D command recomputes the ranges).
    void clearRangesSet() { m_rangesSet = false; }
    void cb_numChange();

    window::ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    QString tableHeader() const;
    void onSurfaceTypeChanged(std::function<void()> run) { m_surfaceTypeChanged = std::move(run); }

private:
    void build();
    void calculate(bool hypersaline);
    void writeRows(const gas::SweepResult<typename Rules::Real>& rows, gas::SeawaterMethod method);
    void Edit23Change();
    void rg_fromClick();
    void rg_calcClick();
    void salinityChosen();
    void pressureUnitChosen();
    void humidityScrolled(int position);
    void rg_tckClick();
    void readout(QPointF value);

    QRadioButton* m_salinity = nullptr;
    QRadioButton* m_chlorinity = nullptr;
    QLabel* m_rangeLabel = nullptr;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
    QLineEdit* m_temperature = nullptr;
    QLabel* m_temperatureLabel = nullptr;
    RadioGroup* m_temperatureUnit = nullptr;
    RadioGroup* m_method = nullptr;
    RadioGroup* m_standard = nullptr;
    QComboBox* m_points = nullptr;
    QLineEdit* m_pressure = nullptr;
    RadioGroup* m_pressureUnit = nullptr;
    QLineEdit* m_humidity = nullptr;
    QScrollBar* m_humidityBar = nullptr;
    RadioGroup* m_con = nullptr;
    RadioGroup* m_plot = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_hypersaline = nullptr;
    QPushButton* m_compare = nullptr;
    RadioGroup* m_surfaceType = nullptr;
    QPushButton* m_graph3D = nullptr;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    window::ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;

    GasTabSettings m_settings;
    bool m_clearBeforeCalculate = true;
    bool m_rangesSet = false;
    gas::SeawaterSurfaceInputs m_surface;
    double m_salinitySpan = 0;
    std::function<void()> m_surfaceTypeChanged;
};

extern template class SeawaterTab<gas::BrennaRules>;
extern template class SeawaterTab<gas::WelkinRules>;

} // namespace veltrane::brenna
