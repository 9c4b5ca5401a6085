#pragma once
// The tab "Ionic coefficients in seawater" (TabSheet2): the activity
// coefficient of one ion in sea water over a salinity or chlorinity range by the
// Millero ion pairing or the Lund - Jonsson - Pedersen model, "Recalculate" to
// the molal ionic strength, and "Compare ions".

#include <QWidget>
#include <memory>

#include "common/window/tab_controls.h"
#include "electrolytes/model/ion_tables.h"
#include "electrolytes/window/range_fields.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace veltrane::window {
class ChartView;
class ComparisonPanel;
} // namespace veltrane::window

namespace veltrane::electrolytes {

class SeawaterTab : public QWidget {
public:
    explicit SeawaterTab(QWidget* parent = nullptr);

    SeawaterModel model() const;
    bool anions() const;
    bool chlorinity() const;
    //! The model or the anion/cation choice changed: the ion list ("Cl-" or "H+" selected).
    void FillIonList();
    void CalculateClick();
    //! "Recalculate": the same sweep with the molal ionic strength Im in the first column.
    void RecalculateClick();
    //! "Compare ions" opens `Panel_cmp`; its "Compare" draws the ticked ions.
    void CompareIonsClick();
    void CompareClick();
    //! The two information buttons: the publications of the models.
    void MilleroInfoClick();
    void LundInfoClick();

    window::ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    const window::SaveButtons& saveButtons() const { return m_save; }
    QStringList tableHeaderLines(const QString& stamp) const;
    QString columnHeader() const;

private:
    void build();
    void inputsChanged();
    void setTitles();
    void calculate(bool ionicStrength);
    void writeTable(const IonTable& table);
    void drawTable(const IonTable& table, int series, const QString& title);
    RangeQuantity rangeQuantity() const;
    SeawaterScale scale(bool ionicStrength) const;
    QString xLabel() const;

    bool m_quiet = false;
    bool m_ionicStrength = false; // the table shows Im (after "Recalculate")

    QLabel* m_heading = nullptr;
    window::ChoiceGroup* m_model = nullptr;
    window::ChoiceGroup* m_kind = nullptr;
    QComboBox* m_ions = nullptr;
    window::ChoiceGroup* m_scale = nullptr;
    std::unique_ptr<RangeFields> m_range; // ed_sMin, ed_sMax
    QComboBox* m_points = nullptr;
    window::ChoiceGroup* m_plot = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_recalculate = nullptr;
    QPushButton* m_compareIons = nullptr;
    window::ComparisonPanel* m_comparePanel = nullptr;
    window::SaveButtons m_save;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    window::ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;
};

} // namespace veltrane::electrolytes
