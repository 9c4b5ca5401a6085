#pragma once
// Brenna's electrolyte tab "2. Oxygen solubility in electrolyte solutions": O2
// in the solution of one electrolyte of O2_input.txt over a temperature or a
// concentration range, and the comparison of up to five electrolytes.

#include "brenna/model/electrolyte.h"
#include "common/window/gas/gas_fields.h"
#include "common/window/gas/gas_main_window.h"

namespace veltrane::window {
class TickList;
}

namespace veltrane::brenna {

class ElectrolyteTab : public window::gastabs::WorkingTab {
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

    QString tableHeader() const override;

private:
    void build();
    void sweepChanged();
    void Edit27Change();
    void compare(bool table);
    void writeRun(const SweepResult<double>& rows, int series);
    void setHeaders();
    void updateRules();
    bool readInputs();

    const ElectrolyteData* m_data = nullptr;
    QLabel* m_missing = nullptr;
    QComboBox* m_list = nullptr;
    QRadioButton* m_rbTem = nullptr;
    QRadioButton* m_rbCon = nullptr;
    //! The temperature and the concentration edits.
    window::gastabs::FieldPair m_tem;
    window::gastabs::FieldPair m_conc;
    window::ChoiceGroup* m_concUnit = nullptr;
    window::gastabs::PressureFields m_pr;
    QPushButton* m_compareButton = nullptr;
    QWidget* m_comparePanel = nullptr;
    window::TickList* m_compareList = nullptr;
    QPushButton* m_five = nullptr;
    QPushButton* m_two = nullptr;
    QPushButton* m_close = nullptr;
    bool m_selecting = false;
};

} // namespace veltrane::brenna
