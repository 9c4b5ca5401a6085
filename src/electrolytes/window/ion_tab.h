#pragma once
// The tab "Ionic activity coefficients" (ts_3): the activity coefficient of one
// ion in a background electrolyte by the Millero-Pitzer method, over the molal
// or molar ionic strength, with "Compare backgrounds" and "Compare ions".

#include <QWidget>
#include <memory>
#include <optional>

#include "common/window/tab_controls.h"
#include "electrolytes/model/els_data.h"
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

class IonTab : public QWidget {
public:
    explicit IonTab(QWidget* parent = nullptr);

    //! The data of ELS_input.txt, or none: the tab then says what is missing.
    //! Selects the first background.
    void setData(const ElsData* data, const QString& missingText = {});

    //! `cb_fon` changed: the ion list of the background, its last ion selected.
    void SelectBackgroundChange();
    //! `cb_ion` changed: the parameter grid, the chart heading, the range limit.
    void SelectIonChange();
    void CalculateClick();
    void CompareBackgroundsClick();
    //! "Compare ions" opens `ComparePanel`; its "Compare" draws the ticked ions.
    void CompareIonsClick();
    void CompareClick();

    bool molar() const;
    window::ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    const window::SaveButtons& saveButtons() const { return m_save; }
    QStringList tableHeaderLines(const QString& stamp) const;
    QString columnHeader() const;

private:
    void build();
    void inputsChanged();
    void scaleChanged();
    void writeTable(const IonTable& table);
    void drawTable(const IonTable& table, int series, const QString& title);
    void writeRange(const RangeTexts& range);
    RangeQuantity rangeQuantity() const;
    QString background() const;

    const ElsData* m_data = nullptr;
    std::optional<IonRecord> m_ion;
    bool m_quiet = false;

    QLabel* m_heading = nullptr;
    QLabel* m_missing = nullptr;
    QComboBox* m_ions = nullptr;
    QComboBox* m_backgrounds = nullptr;
    QTableWidget* m_params = nullptr;
    std::unique_ptr<RangeFields> m_range; // Edit7, Edit8
    window::ChoiceGroup* m_scale = nullptr;
    QComboBox* m_points = nullptr;
    window::ChoiceGroup* m_plot = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_compareBackgrounds = nullptr;
    QPushButton* m_compareIons = nullptr;
    window::ComparisonPanel* m_comparePanel = nullptr;
    window::SaveButtons m_save;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    window::ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;
};

} // namespace veltrane::electrolytes
