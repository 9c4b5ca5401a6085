#pragma once
// The two salt tabs of Electrolytes: "Electrolyte activity coefficients"
// (γ± and lg γ±, tab ts_1) and "Osmotic coefficients and  Water activity"
// (φ and a_w, tab ts_2), each with the Pitzer-Mayorga and Lin-Tseng-Lee models,
// "Compare models" and "Compare electrolytes".

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "common/window/tab_controls.h"
#include "electrolytes/model/els_data.h"
#include "electrolytes/model/salt_table.h"
#include "electrolytes/window/range_fields.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace veltrane::window {
class ChartView;
class ComparisonPanel;
} // namespace veltrane::window

namespace veltrane::electrolytes {

enum class SaltQuantity {
    MeanActivity, //!< γ± and lg γ± (first tab)
    Osmotic, //!< φ and a_w (second tab)
};

class SaltTab : public QWidget {
public:
    explicit SaltTab(SaltQuantity quantity, QWidget* parent = nullptr);

    //! The data of ELS_input.txt, or none: the tab then says what is missing.
    //! Selects the last salt of the list.
    void setData(const ElsData* data, const QString& missingText = {});

    //! Run before a salt is read on a change of the list: the window reads the
    //! file again, so that edits to it take effect without a restart.
    void setReload(std::function<void()> reload) { m_reload = std::move(reload); }

    //! The salt list's change: reads the salt's record and fills the parameter grids.
    void SelectSaltChange();
    void CalculateClick();
    void CompareModelsClick();
    //! "Compare electrolytes" opens the panel; its "Compare" draws the ticked salts.
    void CompareElectrolytesClick();
    void CompareClick();

    SaltModel model() const;
    window::ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    const window::SaveButtons& saveButtons() const { return m_save; }
    //! The small button beside the model choice that opens the help page.
    QAbstractButton* helpButton() const { return m_help; }
    QString heading() const;
    //! The header lines of "Save table" (without the column header);
    //! `headingFirst`: the heading label's text leads instead of the chart title.
    QStringList tableHeaderLines(const QString& stamp, bool headingFirst) const;
    QString columnHeader() const;

private:
    void build();
    void inputsChanged();
    void setAxisTitles();
    void writeTable(const SaltTable& table);
    void drawTable(const SaltTable& table, int series, const QString& title);
    void writeRange(const RangeTexts& range);
    void fillParameters();
    bool saltReady() const;

    SaltQuantity m_quantity;
    QString m_suffix;
    const ElsData* m_data = nullptr;
    std::optional<SaltRecord> m_salt;
    bool m_quiet = false;
    std::function<void()> m_reload;
    bool m_reportErrors = true; // a salt that cannot be read gives a box

    QLabel* m_heading = nullptr;
    QLabel* m_missing = nullptr;
    QComboBox* m_salts = nullptr;
    std::unique_ptr<RangeFields> m_range; // Edit3, Edit4 (Edit1, Edit2 on the second tab)
    window::ChoiceGroup* m_model = nullptr;
    QAbstractButton* m_help = nullptr;
    QComboBox* m_points = nullptr;
    window::ChoiceGroup* m_plot = nullptr;
    QTableWidget* m_pitzerGrid = nullptr;
    QLabel* m_noPitzer = nullptr;
    QTableWidget* m_ltlGrid = nullptr;
    QLabel* m_noLtl = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_compareModels = nullptr;
    QPushButton* m_compareSalts = nullptr;
    window::ComparisonPanel* m_comparePanel = nullptr;
    window::SaveButtons m_save;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    window::ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;
};

} // namespace veltrane::electrolytes
