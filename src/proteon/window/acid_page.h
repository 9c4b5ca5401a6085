#pragma once
// The page "Acid dissociation" (ts_1): pKm and pKc of an acid in a background
// electrolyte over a molality range, and the comparison of up to five acids.

#include <QWidget>

#include "common/window/tab_controls.h"
#include "proteon/model/acid_data.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace veltrane::window {
class ChartView;
class ComparisonPanel;
} // namespace veltrane::window

namespace veltrane::proteon {

struct BackgroundPkTable;

class AcidPage : public QWidget {
public:
    explicit AcidPage(QWidget* parent = nullptr);

    //! The data file (nullptr: nothing can be calculated); fills the lists.
    void setData(const AcidData* data);
    //! Writes the molality column and empties the other columns.
    void fillValueColumn();
    void CalculateClick();
    //! "Compare acids" shows the tick list in place of "Calculate"; "Close" reverses it.
    void CompareAcidsClick();
    void CompareClick();

    //! The panel of the molecule view of the chosen acid, and the list it follows.
    QWidget& moleculePanel() const { return *m_molPanel; }
    QComboBox& acidList() const { return *m_acids; }
    window::ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    const window::SaveButtons& saveButtons() const { return m_save; }
    QStringList tableHeaderLines(const QString& stamp) const;
    QString columnHeader() const;
    std::vector<QStringList> resultRows() const;

private:
    void build();
    void inputsChanged();
    void fillAcids();
    void fillBackgrounds();
    void backgroundChosen();
    std::vector<std::string> valueTexts() const;
    QList<QPointF> points(const BackgroundPkTable& table) const;

    const AcidData* m_data = nullptr;
    bool m_quiet = false;
    QLabel* m_heading = nullptr;
    QComboBox* m_backgrounds = nullptr;
    QComboBox* m_acids = nullptr;
    window::NumberField* m_from = nullptr;
    window::NumberField* m_to = nullptr;
    QComboBox* m_temperatures = nullptr;
    QComboBox* m_points = nullptr;
    window::ChoiceGroup* m_plot = nullptr;
    QTableWidget* m_thermodynamic = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_compareAcids = nullptr;
    window::ComparisonPanel* m_comparePanel = nullptr;
    window::SaveButtons m_save;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    window::ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;
    QWidget* m_molPanel = nullptr;
};

} // namespace veltrane::proteon
