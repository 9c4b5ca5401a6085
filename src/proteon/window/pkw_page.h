#pragma once
// The page "pKw and gamma H+ vs salinity" (ts_5): pKw of sea water by one of
// four models and the H+ activity coefficient over a salinity or chlorinity
// range, and the comparison of the models.

#include <QWidget>

#include "common/window/tab_controls.h"
#include "proteon/model/hydrogen_activity.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace veltrane::window {
class ChartView;
class ComparisonPanel;
} // namespace veltrane::window

namespace veltrane::proteon {

class PkwPage : public QWidget {
public:
    explicit PkwPage(QWidget* parent = nullptr);

    bool chlorinity() const;
    //! Writes the value column from the range and the number of points and
    //! empties the other columns.
    void fillValueColumn();
    void CalculateClick();
    //! "Compare models and experimental data" opens the panel with the model list.
    void CompareModelsClick();
    void CompareClick();
    void InformationClick();

    window::ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    const window::SaveButtons& saveButtons() const { return m_save; }
    QAbstractButton* helpButton() const { return m_help; }
    //! The header lines of a saved table (`document`: those of a "Save all" document).
    QStringList tableHeaderLines(const QString& stamp, bool document) const;
    QString columnHeader(bool document) const;
    //! The result rows as saved.
    std::vector<QStringList> resultRows() const;

private:
    void build();
    void inputsChanged();
    void setTitles();
    void temperatureChanged();
    //! A range end committed: a salinity above the models' range is set back, with the message saying so.
    void rangeFieldChanged(window::NumberField& field, double value);
    std::vector<std::string> valueTexts() const;
    QList<QPointF> points(const std::vector<PkwRow>& rows) const;

    bool m_quiet = false;
    window::ChoiceGroup* m_model = nullptr;
    QAbstractButton* m_help = nullptr;
    window::NumberField* m_temperature = nullptr;
    QScrollBar* m_temperatureBar = nullptr;
    window::ChoiceGroup* m_scale = nullptr;
    window::NumberField* m_from = nullptr;
    window::NumberField* m_to = nullptr;
    window::ChoiceGroup* m_plot = nullptr;
    QComboBox* m_points = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_compareModels = nullptr;
    window::ComparisonPanel* m_comparePanel = nullptr;
    window::SaveButtons m_save;
    QLabel* m_heading = nullptr;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    window::ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;
};

} // namespace veltrane::proteon
