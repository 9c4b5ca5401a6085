#pragma once
// Heatwise's main window "A program to calculate temperature-dependent
// thermodynamic parameters of chemical equilibrium in aqueous solutions": the
// title page, the fitting page (model list, weighting, data text, result boxes,
// lg K chart and residual chart, Q-test) and the prediction page (known
// parameters, temperature range, table and chart), the equation pictures, the
// two 3D windows, saving, printing and the menu.

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

#include "common/window/program_window.h"
#include "heatwise/model/calculation.h"
#include "heatwise/model/prediction.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QWidget;

namespace veltrane::window {
class ChartView;
class NumberField;
class Tfrm_3DG;
} // namespace veltrane::window

namespace veltrane::heatwise {

class EquationWindow;
class ModelComparisonDialog;
class ParameterField;

//! Fixes both axes of `chart` to its data with a margin of 4 %, so that the
//! markers at the ends are drawn whole (no data: the axes follow the data).
void FitChartRanges(window::ChartView& chart);
class TItterationsForm;

//! What the dialog "Input the comment" answers.
struct CommentAnswer {
    QString title;
    QString sources;
};

class THeatForm : public QMainWindow {
public:
    explicit THeatForm(QWidget* parent = nullptr);
    ~THeatForm() override;

    QTabWidget& tabs() const { return *m_tabs; }
    window::ProgramWindow& program() { return m_program; }
    const Calculation& calculation() const { return m_calc; }
    //! The last prediction (empty before one).
    const Prediction& prediction() const { return m_prediction; }
    Model model() const;
    Weighting weighting() const;
    TItterationsForm& progressWindow() { return *m_progress; }
    EquationWindow& equationWindow();
    //! The statistics 3D window and the prediction 3D window `Tfrm_3DG1`.
    window::Tfrm_3DG& statisticsSurface();
    window::Tfrm_3DG& predictionSurface();

    //! Replaces the dialog "Input the comment" (a test answers it; nothing: Cancel).
    using CommentAsker = std::function<std::optional<CommentAnswer>(const QString& caption)>;
    void setCommentAsker(CommentAsker asker) { m_askComment = std::move(asker); }

    //! Reads `path` into the data text as "Open data file" does after its dialog.
    bool loadDataFile(const QString& path);

    // Fitting page
    void BitBtn1Click(); // "Open data file"
    void CreateNewBtnClick(); // "Create new file"
    void SaveDataBtnClick(); // "Save data file"
    //! Saves the data text to its file, asking for a name when it has none;
    //! false when not saved (the Save command and the unsaved-changes question).
    bool saveDataText();
    void CalculateParamBtnClick(); // "  Calculate"
    //! Model or weighting changed; `byOpen`: called by "Open data file" (the text is not reloaded).
    void rg_modelClick(bool byOpen = false);
    void TempRadioGroupClick();
    void BitBtn9Click(); // the equation picture
    void rb_lgKClick(); // statistics parameter choice
    void QTestBtnClick(); // "Dixon-Q-test"
    void TransferBtnClick(); // "Transfer data" and "transfer from previous page."
    void Bb_statClick(); // "Statistic": the S² surface
    void BitBtn6Click(); // "Save statistics"
    void BitBtn5Click(); // "Save main graph"
    void BitBtn8Click(); // "Save residual graph"
    void SaveAllBtnClick(); // "Save all" of the fitting page
    //! "Compare models": every equation the points allow, ranked by AICc.
    void CompareBtnClick();
    //! The comparison window (null before the first comparison).
    ModelComparisonDialog* comparisonDialog() const { return m_comparison; }

    // Prediction page
    void CalculateKvTBtnClick(); // "Calculate"
    void Make3DGraph(int caseNumber);
    void sb_rangeChange();
    void BitBtn10Click(); // "Save table"
    void BitBtn12Click(); // "Save graph"
    void BitBtn15Click(); // "Save all" of the prediction page

    // Menu
    void Print1Click();
    void About1Click();

private:
    QWidget* buildTitlePage();
    QWidget* buildFitPage();
    QWidget* buildPredictPage();
    void buildMenus();
    void setUpDataDocument();
    void clearResults();
    void showResults();
    void drawFitCharts();
    //! Edit16 shows ε(dΔCp°/dT), or d²ΔCp°/dT² in the Blandamer-Robertson-Scott row.
    void placeEdit16(bool brs);
    void predictionInputChanged();
    void update2Buttons();
    QString statisticsText(bool forPrinter);
    QString predictionTableText(const CommentAnswer& comment);
    QString predictionDocumentText();
    QLineEdit* box(const QString& name) const;
    //! Reads the prediction page's boxes into `input`; false (with the message
    //! naming the refused box) when one holds a text that is no number it accepts.
    bool readPredictionInput(PredictionInput& input);
    //! What TBeg and TEnd accept in the chosen units.
    void setTemperatureRules();
    bool fitPageShown() const;
    //! Reads the data text; empty with the message shown (naming the file, or
    //! "data text") when it is refused or holds fewer than 3 points.
    std::optional<DataTable> readDataText();

    window::ProgramWindow m_program;
    Calculation m_calc;
    Model m_lastModel = Model::ReactionIsobar;
    bool m_calculated = false;
    bool m_inSurfaceCommand = false; // a bar set by a 3D command does not run it again
    Prediction m_prediction;
    PredictionInput m_lastInput; // what the last prediction read from the boxes
    int m_lastCase = 0;
    QString m_fileName; // the data file opened last (empty: none)
    CommentAsker m_askComment;

    QTabWidget* m_tabs = nullptr;
    TItterationsForm* m_progress = nullptr;
    EquationWindow* m_equations = nullptr;
    window::Tfrm_3DG* m_surface2 = nullptr;
    ModelComparisonDialog* m_comparison = nullptr;

    // fitting page
    QButtonGroup* m_rgModel = nullptr;
    QButtonGroup* m_rgMethod = nullptr;
    QButtonGroup* m_tempRadio = nullptr;
    QTextEdit* m_reFile = nullptr;
    QPushButton* m_saveData = nullptr;
    QPushButton* m_calculate = nullptr;
    QLabel* m_label125 = nullptr;
    QLabel* m_label13 = nullptr;
    QLabel* m_label271 = nullptr;
    QLabel* m_label272 = nullptr;
    QGridLayout* m_statsGrid = nullptr;
    int m_edit16Row = 0;
    QWidget* m_panel27 = nullptr; // the row of d²ΔCp°/dT² (Edit16 moves there) and its σ (Edit21)
    QWidget* m_pnStat = nullptr;
    QPushButton* m_bbStat = nullptr;
    std::array<QRadioButton*, 5> m_rbStat {}; // rb_lgK, rb_DeltaH, rb_DeltaS, rb_DeltaCp, rb_dDeltaCpdT
    window::ChartView* m_lgKChart = nullptr;
    window::ChartView* m_statisticsChart = nullptr;

    // prediction page
    std::array<ParameterField*, 6> m_values {};
    std::array<ParameterField*, 6> m_sigmas {};
    std::array<QRadioButton*, 5> m_rb2 {}; // rb_2DeltaH … rb_2d2DeltaCpdT
    window::NumberField* m_tBeg = nullptr;
    window::NumberField* m_tEnd = nullptr;
    QButtonGroup* m_tempUnits = nullptr;
    QButtonGroup* m_rangeGroup = nullptr;
    QButtonGroup* m_confidence = nullptr;
    QComboBox* m_points = nullptr;
    window::NumberField* m_pointsField = nullptr; // the combo box's edit
    QCheckBox* m_cbRange = nullptr;
    QScrollBar* m_sbRange = nullptr;
    QLabel* m_label35 = nullptr;
    QLabel* m_label232 = nullptr;
    QTableWidget* m_tbl = nullptr;
    window::ChartView* m_chart2 = nullptr;
};

} // namespace veltrane::heatwise
