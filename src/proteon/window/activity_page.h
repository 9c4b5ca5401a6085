#pragma once
// The page "Activity coefficient H+" (ts_8): lg γH+ (molal) and lg yH+ (molar)
// of trace H+ in a background electrolyte at 298 K over a molality range.

#include <QWidget>

#include "common/window/tab_controls.h"
#include "proteon/model/acid_data.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace veltrane::window {
class ChartView;
}

namespace veltrane::proteon {

class ActivityPage : public QWidget {
public:
    explicit ActivityPage(QWidget* parent = nullptr);

    //! The data file (nullptr: nothing can be calculated); fills the background list.
    void setData(const AcidData* data);
    //! Writes the molality column and empties the other columns.
    void fillValueColumn();
    void CalculateClick();

    window::ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    const window::SaveButtons& saveButtons() const { return m_save; }
    QStringList tableHeaderLines(const QString& stamp) const;
    QString columnHeader() const;
    std::vector<QStringList> resultRows() const;

private:
    void build();
    void inputsChanged();
    void setTitles();

    const AcidData* m_data = nullptr;
    QLabel* m_heading = nullptr;
    QComboBox* m_backgrounds = nullptr;
    window::NumberField* m_from = nullptr;
    window::NumberField* m_to = nullptr;
    QComboBox* m_points = nullptr;
    window::ChoiceGroup* m_plot = nullptr;
    QPushButton* m_calculate = nullptr;
    window::SaveButtons m_save;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    window::ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;
};

} // namespace veltrane::proteon
