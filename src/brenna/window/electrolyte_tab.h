#pragma once
// Brenna's electrolyte tab "2. Oxygen solubility in electrolyte solutions": O2
// in the solution of one electrolyte of O2_input.txt over a temperature or a
// concentration range, and the comparison of up to five electrolytes.

#include <QWidget>

#include "brenna/model/electrolyte.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace veltrane::window {
class ChartView;
class ChoiceGroup;
class TickList;
} // namespace veltrane::window

namespace veltrane::brenna {

using RadioGroup = window::ChoiceGroup;

class ElectrolyteTab : public QWidget {
public:
    explicit ElectrolyteTab(QWidget* parent = nullptr);

    //! The data of O2_input.txt (from start-up), or none: the tab then says
    //! that its data are missing and calculates nothing.
    void setData(const ElectrolyteData* data, const QString& missingText = {});

    ElectrolyteInputs inputs() const;

    //! The electrolyte selection (cb_list change).
    void cb_listChange();
    //! " Calculate" (bb_calculate).
    void bb_calculateClick();
    //! "Compare electrolytes" / "Close" (BitBtn8 / BitBtn16).
    void BitBtn8Click();
    void BitBtn16Click();
    //! "5 one (as plot)" (BitBtn9) and "2 ones  (as plot and table)" (BitBtn10).
    void BitBtn9Click();
    void BitBtn10Click();
    void cb_numChange();

    window::ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    QString tableHeader() const;

private:
    void build();
    void sweepChanged();
    void Edit27Change();
    void compare(bool table);
    void writeRun(const SweepResult<double>& rows, int series);
    void setHeaders();

    const ElectrolyteData* m_data = nullptr;
    QLabel* m_missing = nullptr;
    QWidget* m_inputs = nullptr;
    QComboBox* m_list = nullptr;
    QRadioButton* m_rbTem = nullptr;
    QRadioButton* m_rbCon = nullptr;
    QLabel* m_temStartLabel = nullptr;
    QLineEdit* m_temStart = nullptr;
    QLabel* m_temEndLabel = nullptr;
    QLineEdit* m_temEnd = nullptr;
    RadioGroup* m_temUnit = nullptr;
    QLabel* m_concStartLabel = nullptr;
    QLineEdit* m_concStart = nullptr;
    QLabel* m_concEndLabel = nullptr;
    QLineEdit* m_concEnd = nullptr;
    RadioGroup* m_concUnit = nullptr;
    QLineEdit* m_pressure = nullptr;
    RadioGroup* m_pressureUnit = nullptr;
    RadioGroup* m_con = nullptr;
    QComboBox* m_points = nullptr;
    RadioGroup* m_plot = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_compareButton = nullptr;
    QWidget* m_comparePanel = nullptr;
    window::TickList* m_compareList = nullptr;
    QPushButton* m_five = nullptr;
    QPushButton* m_two = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_graph3D = nullptr;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    window::ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;
    bool m_selecting = false;
};

} // namespace veltrane::brenna
