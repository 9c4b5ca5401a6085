#pragma once
// The page "Weak complexation" (ts_6): apparent protonation constants of an
// acid that forms weak complexes with the background cation, and the species
// distributions against pH without and with the complexes.

#include <QWidget>
#include <optional>

#include "common/window/tab_controls.h"
#include "proteon/model/acid_data.h"
#include "proteon/model/weak_complexation.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace veltrane::window {
class ChartView;
}

namespace veltrane::proteon {

class WeakPage : public QWidget {
public:
    explicit WeakPage(QWidget* parent = nullptr);

    //! The data file (nullptr: only typed constants); fills the acid list.
    void setData(const AcidData* data);
    //! An acid chosen: its overall protonation constants into `Overall`.
    void AcidChanged();
    void CalculateClick();
    //! "Use example": the oxalate example after a yes.
    void ExampleClick();

    //! The panel of the molecule view of the chosen acid, and the list it follows.
    QWidget& moleculePanel() const { return *m_molPanel; }
    QComboBox& acidList() const { return *m_acids; }
    window::ChartView& acidChart() const { return *m_acidChart; }
    //! "Save graph as table" of the acid species chart: the header lines, the
    //! column line ("pH" and the series titles) and the first N − 2 pH points
    //! with 3 fixed decimals.
    QStringList speciesTableHeader(const QString& stamp) const;
    std::vector<QStringList> speciesTableRows() const;
    window::ChartView& complexChart() const { return *m_complexChart; }
    //! The same for the complexes chart, with the background concentration, the
    //! lg K of the weak complexes and the apparent constants in the header.
    QStringList complexTableHeader(const QString& stamp) const;
    std::vector<QStringList> complexTableRows() const;

private:
    void build();
    void clearResults();
    //! The constants of row 1 of an editable grid (an empty cell: none); a cell
    //! that is no number is named in a message and selected, and nothing is returned.
    std::optional<OptionalConstants> readRow(QTableWidget& grid) const;
    static std::vector<QStringList> TableRows(
        const std::vector<SpeciesSeries>& species, const std::vector<double>& pH, int points);
    static QStringList GridRowValues(const QTableWidget& grid);
    void drawSpecies(
        window::ChartView& chart, const std::vector<SpeciesSeries>& species, const std::vector<double>& pH);

    WeakResult m_result; // the last calculation, kept for saving
    const AcidData* m_data = nullptr;
    bool m_quiet = false;
    QLabel* m_heading = nullptr;
    QComboBox* m_acids = nullptr;
    window::NumberField* m_background = nullptr;
    QTableWidget* m_overall = nullptr;
    QTableWidget* m_complexes = nullptr;
    QTableWidget* m_apparent = nullptr;
    window::NumberField* m_pHMin = nullptr;
    window::NumberField* m_pHMax = nullptr;
    QComboBox* m_points = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_example = nullptr;
    window::ChartView* m_acidChart = nullptr;
    window::ChartView* m_complexChart = nullptr;
    QWidget* m_molPanel = nullptr;
};

} // namespace veltrane::proteon
