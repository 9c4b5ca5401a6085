#pragma once
// Brenna's fluid tab "3. Oxygen Solubility vs Fluid Composition": O2 in a fluid
// of twelve ions while one ion's concentration is swept, and its surface in the
// 3D window.

#include <QWidget>
#include <array>
#include <functional>

#include "brenna/model/fluid.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;

namespace veltrane::window {
class ChartView;
class ChoiceGroup;
class Tfrm_3DG;
} // namespace veltrane::window

namespace veltrane::brenna {

using RadioGroup = window::ChoiceGroup;

class FluidTab : public QWidget {
public:
    explicit FluidTab(QWidget* parent = nullptr);

    FluidInputs inputs() const;

    //! "Calculate" (BitBtn4).
    void BitBtn4Click();
    //! "3D-Graph" (BitBtn21).
    void BitBtn21Click(window::Tfrm_3DG& surface);
    void clearRangesSet() { m_rangesSet = false; }
    //! Chooses the swept ion (index of the twelve ions) as its selector does.
    void selectIon(int ion);
    void Edit23Change();

    window::ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    QString tableHeader() const;
    void onSurfaceTypeChanged(std::function<void()> run) { m_surfaceTypeChanged = std::move(run); }

private:
    void build();
    void rg_grfClick();
    void humidityScrolled(int position);

    std::array<QLineEdit*, kFluidIons> m_ions {};
    std::array<QRadioButton*, kFluidIons> m_selectors {};
    int m_selected = gas::kMg;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
    RadioGroup* m_unitX = nullptr;
    QLineEdit* m_temperature = nullptr;
    QLineEdit* m_pH = nullptr;
    QLineEdit* m_gammaH = nullptr;
    QLineEdit* m_pressure = nullptr;
    RadioGroup* m_pressureUnit = nullptr;
    QLineEdit* m_humidity = nullptr;
    QScrollBar* m_humidityBar = nullptr;
    RadioGroup* m_con = nullptr;
    QComboBox* m_points = nullptr;
    RadioGroup* m_plot = nullptr;
    QPushButton* m_calculate = nullptr;
    RadioGroup* m_surfaceType = nullptr;
    QPushButton* m_graph3D = nullptr;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    window::ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;

    bool m_rangesSet = false;
    FluidSurfaceInputs m_surface;
    double m_span = 0;
    std::function<void()> m_surfaceTypeChanged;
};

} // namespace veltrane::brenna
