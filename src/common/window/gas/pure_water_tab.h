#pragma once
// The pure-water tab "1. Oxygen solubility in water" of Brenna and Welkin:
// three models over a temperature, pressure or altitude sweep, the humidity
// bar, the output units, the comparison of models and the surface of the 3D
// window. `Rules` (gas::BrennaRules or gas::WelkinRules) sets the precision of
// the calculation; the settings (GasTabSettings) the humidity bar, the chart
// title and when the 3D window hides.

#include <functional>

#include "common/model/gas_pure_water_surface.h"
#include "common/model/gas_rules.h"
#include "common/window/gas/gas_fields.h"
#include "common/window/gas/gas_main_window.h"

class QAbstractButton;
class QListWidget;

namespace veltrane::window::gastabs {

template <class Rules>
class PureWaterTab : public WorkingTab {
public:
    explicit PureWaterTab(const GasTabSettings& settings = kBrennaTabSettings, QWidget* parent = nullptr);

    //! The tab's inputs as the edits show them.
    gas::PureWaterInputs inputs() const;

    //! " Calculate" (BitBtn18): the edits read, then the sweep rows and the first series.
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
    void BitBtn22Click(Tfrm_3DG& surface);
    //! Rebuilds column 0 from the sweep edits and the point list.
    void cb_numChange();

    //! The header line of the saved table (chart title).
    QString tableHeader() const override;
    // With modelTitles set, the model, the humidity bar and " Calculate" also
    // end what the 3D window shows (onSurfaceTypeChanged).

private:
    void build();
    void sweepChanged();
    void inputChanged();
    void humidityScrolled(int position);
    void updateTitles();
    void updateRules();
    bool readInputs();
    void readout(QPointF value);
    gas::PureWaterSweep sweep() const;
    void writeRows(const gas::SweepResult<typename Rules::Real>& rows, int series);

    ChoiceGroup* m_method = nullptr;
    QAbstractButton* m_info = nullptr;
    QRadioButton* m_rbTemp = nullptr;
    QRadioButton* m_rbPress = nullptr;
    QRadioButton* m_rbAlt = nullptr;
    //! The temperature and the pressure (or altitude) edits with their units.
    FieldPair m_tem;
    FieldPair m_pr;
    NumberField* m_altPr = nullptr;
    QLabel* m_altPrLabel = nullptr;
    ChoiceGroup* m_altUnit = nullptr;
    HumidityFields m_hum;
    QPushButton* m_compareModels = nullptr;
    QListWidget* m_modelList = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_close = nullptr;

    GasTabSettings m_settings;
    bool m_clearBeforeCalculate = true;
    bool m_switching = false;
    gas::PureWaterSurfaceInputs m_surface;
};

extern template class PureWaterTab<gas::BrennaRules>;
extern template class PureWaterTab<gas::WelkinRules>;

} // namespace veltrane::window::gastabs
