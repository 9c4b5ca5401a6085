#pragma once
// The pure-water tab "1. Oxygen solubility in water" of Brenna, also used by
// Welkin: three models over a temperature, pressure or altitude sweep, the
// humidity bar, the output units, the comparison of models and the surface of
// the 3D window. `Rules` (gas::BrennaRules or gas::WelkinRules) sets the
// precision of the calculation and how the humidity is read; the settings
// (GasTabSettings) the humidity bar, the chart title and when the 3D window hides.

#include <QWidget>
#include <array>
#include <functional>

#include "brenna/window/gas_tab_controls.h"
#include "common/model/gas_pure_water_surface.h"
#include "common/model/gas_rules.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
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
class PureWaterTab : public QWidget {
public:
    explicit PureWaterTab(const GasTabSettings& settings = kBrennaTabSettings, QWidget* parent = nullptr);

    //! The tab's inputs as typed.
    gas::PureWaterInputs inputs() const;

    //! " Calculate" (BitBtn18): checks, then the sweep rows and the first series.
    void BitBtn18Click();
    //! "Compare": each ticked model into its own series, in the order 2, 1, 0.
    void bb_cmpmodelClick();
    //! "Compare models" / "Close": shows / hides the model list and its buttons.
    void BitBtn24Click();
    void bb_closeClick();
    //! The model information box (BitBtn25).
    void BitBtn25Click();
    //! "3D-Graph" (BitBtn22): the surface in `surface`; the ranges are set on the
    //! first run after a change of the surface type and kept afterwards.
    void BitBtn22Click(window::Tfrm_3DG& surface);
    //! Clears the ranges-set mark (the next 3D command recomputes the ranges).
    void clearRangesSet() { m_rangesSet = false; }
    //! Rebuilds column 0 from the sweep edits and the point list.
    void cb_numChange();

    window::ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    //! The header line of the saved table (chart title).
    QString tableHeader() const;
    //! Runs when the surface type changes, and with modelTitles set when the
    //! model, the humidity bar or " Calculate" change what the surface shows
    //! (the owner hides its 3D window).
    void onSurfaceTypeChanged(std::function<void()> run) { m_surfaceTypeChanged = std::move(run); }

private:
    void build();
    void sweepChanged();
    void inputChanged();
    void humidityScrolled(int position);
    void surfaceNoLongerHolds();
    void updateTitles();
    void readout(QPointF value);
    gas::PureWaterSweep sweep() const;
    void writeRows(const gas::SweepResult<typename Rules::Real>& rows, int series);

    RadioGroup* m_method = nullptr;
    QPushButton* m_info = nullptr;
    QRadioButton* m_rbTemp = nullptr;
    QRadioButton* m_rbPress = nullptr;
    QRadioButton* m_rbAlt = nullptr;
    QLineEdit* m_temStart = nullptr;
    QLineEdit* m_temEnd = nullptr;
    QLabel* m_temStartLabel = nullptr;
    QLabel* m_temEndLabel = nullptr;
    RadioGroup* m_temUnit = nullptr;
    QLineEdit* m_prStart = nullptr;
    QLineEdit* m_prEnd = nullptr;
    QLabel* m_prStartLabel = nullptr;
    QLabel* m_prEndLabel = nullptr;
    RadioGroup* m_prUnit = nullptr;
    QLineEdit* m_altPr = nullptr;
    QLabel* m_altPrLabel = nullptr;
    RadioGroup* m_altUnit = nullptr;
    QLineEdit* m_humidity = nullptr;
    QScrollBar* m_humidityBar = nullptr;
    QComboBox* m_points = nullptr;
    RadioGroup* m_con = nullptr;
    RadioGroup* m_plot = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_compareModels = nullptr;
    QListWidget* m_modelList = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_close = nullptr;
    RadioGroup* m_surfaceType = nullptr;
    QPushButton* m_graph3D = nullptr;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    window::ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;

    GasTabSettings m_settings;
    bool m_clearBeforeCalculate = true;
    bool m_switching = false;
    bool m_rangesSet = false;
    gas::PureWaterSurfaceInputs m_surface;
    std::function<void()> m_surfaceTypeChanged;
};

extern template class PureWaterTab<gas::BrennaRules>;
extern template class PureWaterTab<gas::WelkinRules>;

} // namespace veltrane::brenna
