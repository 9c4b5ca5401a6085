#pragma once
// The page "pK vs. salinity" (ts_3): the constants of an acid or base in sea
// water over a salinity or chlorinity range — the inorganic acids and bases from
// the equations built into the program, the organic ones (and the inorganic
// acids of the data file) from the salinity coefficients of AB_input.txt.

#include <QWidget>

#include "common/window/tab_controls.h"
#include "proteon/model/acid_data.h"
#include "proteon/model/constant_conversion.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace veltrane::window {
class ChartView;
}

namespace veltrane::proteon {

class SeawaterPage : public QWidget {
public:
    explicit SeawaterPage(QWidget* parent = nullptr);

    //! The data file (nullptr: only the built-in equations); fills the list.
    void setData(const AcidData* data);
    bool organic() const;
    bool base() const;
    bool chlorinity() const;
    ConstantForm form() const;
    //! The protolyte type changed: the list of acids or bases.
    void FillList();
    //! Writes the value column (one decimal, a caption row) and empties the rest.
    void fillValueColumn();
    void CalculateClick();

    //! The panel of the molecule view of the chosen acid, and the list it follows.
    QWidget& moleculePanel() const { return *m_molPanel; }
    QComboBox& acidList() const { return *m_list; }
    window::ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    const window::SaveButtons& saveButtons() const { return m_save; }
    QStringList tableHeaderLines(const QString& stamp, bool document) const;
    //! The caption row of the table, TAB-separated.
    QString columnHeader() const;
    //! The value rows of the table as saved.
    std::vector<QStringList> resultRows() const;

private:
    void build();
    void inputsChanged();
    //! A protolyte of the data file chosen: its stored constants at S = 0, in
    //! the chosen form, into gs_k_3 ("0" when it has none).
    void showStoredConstants();
    void setTitles();
    //! A range end committed: the lower end of an organic acid's range is checked at once.
    void rangeFieldCommitted();
    //! Shows the range a check set back.
    void resetRange(const std::array<std::string, 2>& texts);
    std::vector<std::string> valueTexts() const;
    void writeConstants(
        const std::array<double, 3>& atZero, const std::vector<std::array<double, 4>>& rows, int constants);

    const AcidData* m_data = nullptr;
    AcidData m_noData;
    bool m_quiet = false;
    bool m_scaleChosen = false; // the caption of the value column follows the choice once one was made

    QLabel* m_heading = nullptr;
    window::ChoiceGroup* m_io = nullptr;
    window::ChoiceGroup* m_kind = nullptr;
    window::ChoiceGroup* m_ctype = nullptr;
    window::ChoiceGroup* m_direct = nullptr;
    window::NumberField* m_temperature = nullptr;
    window::ChoiceGroup* m_scale = nullptr;
    window::NumberField* m_from = nullptr;
    window::NumberField* m_to = nullptr;
    QComboBox* m_points = nullptr;
    window::ChoiceGroup* m_plot = nullptr;
    QComboBox* m_list = nullptr;
    QLabel* m_noDataLabel = nullptr;
    QLabel* m_constantsLabel = nullptr;
    QTableWidget* m_constants = nullptr;
    QPushButton* m_calculate = nullptr;
    window::SaveButtons m_save;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    window::ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;
    QWidget* m_molPanel = nullptr;
};

} // namespace veltrane::proteon
