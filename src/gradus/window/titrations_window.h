#pragma once
// The titration simulator's main window "Metal-ligand titration curves": the
// system list, a scroll bar for every constant and total of the chosen system,
// and three charts recomputed on every move (the titration curve with the
// protonation-only curve, the species distribution against pH with its legend
// picture, and a pie of the distribution at the pH of the vertical bar); the
// curve-matching exercise of system 2, the copy and print panels, the 3D look,
// the zoom instructions and the demonstration titration.

#include <QMainWindow>
#include <array>

#include "gradus/model/titration_model.h"

class QAction;
class QLabel;
class QListWidget;
class QPieSeries;
class QPlainTextEdit;
class QPushButton;
class QScatterSeries;
class QScrollBar;
class QLineSeries;

namespace veltrane::window {
class ChartView;
class ProgramWindow;
} // namespace veltrane::window

namespace veltrane::gradus {

class SpeciesLegend;
class ClipPanel;
class PrintPanel;
class TDemoFm;

//! The scroll bars of the window in a fixed order.
enum class Bar { pC, pM, CML, K1, K2, ML, ML2, MHL, ML3, MOH };
inline constexpr int kBarCount = 10;

//! Text of a scroll bar's label at `position`, e.g. "lg K(HL)= 9.0", "lg L(T)=- 2.0".
QString BarLabelText(Bar bar, int position);
//! The quantity a scroll bar sets.
Quantity QuantityOfBar(Bar bar);
//! Whether the bar is shown for system `number` (1..4).
bool BarShown(Bar bar, int number);

class TTitrations : public QMainWindow {
    Q_OBJECT
public:
    explicit TTitrations(QWidget* parent = nullptr);
    ~TTitrations() override;

    const TitrationModel& model() const { return m_model; }
    QScrollBar* bar(Bar which) const { return m_bars[static_cast<std::size_t>(which)]; }
    window::ChartView* titrationChart() const { return m_chartTitn; }
    window::ChartView* speciesChart() const { return m_chartSpec; }
    window::ChartView* pieChart() const { return m_chartPie; }
    TDemoFm* demonstration() const { return m_demo; }
    ClipPanel* clipPanel() const { return m_clipPanel; }
    PrintPanel* printPanel() const { return m_printPanel; }
    bool threeD() const { return m_3d; }
    bool curveMatching() const { return m_matching; }

    //! Chooses system `number` (1..4) as a click on the list does.
    void chooseSystem(int number);

    // Handlers of the window's controls and menus.
    void AcidsBoxClick();
    void DisplayGraphs();
    void assignvalues();
    void DisplayAsClick();
    void Show3DClick();
    void SimulateTitMenuClick();
    void CurveMatchingClick();
    void ZoomGraphsClick();
    void AboutClick();
    void AnswerClick();
    void CopyToClipboardClick();
    void PrintClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    QWidget* buildControls(QWidget* parent);
    void buildCharts(QWidget* parent);
    void barMoved(Bar which, int position);
    void ScrollBarPieChange(int position);
    void rebuildSeries();
    void drawPie(bool fromPieBar);
    void layoutCharts();
    void apply3D();
    void showMatchingControls();

    TitrationModel m_model;
    window::ProgramWindow* m_program = nullptr;
    std::array<QScrollBar*, kBarCount> m_bars {};
    std::array<QLabel*, kBarCount> m_labels {};
    QListWidget* m_acidsBox = nullptr;
    QScrollBar* m_pieBar = nullptr;
    QLabel* m_pHsel = nullptr;
    QLabel* m_kw = nullptr;
    QWidget* m_central = nullptr;
    QWidget* m_controls = nullptr;
    window::ChartView* m_chartTitn = nullptr;
    window::ChartView* m_chartSpec = nullptr;
    window::ChartView* m_chartPie = nullptr;
    SpeciesLegend* m_legend = nullptr;
    SpeciesLegend* m_pieLegend = nullptr;
    QLabel* m_calcLabel = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_expLabel = nullptr;
    QLabel* m_note = nullptr;
    QPlainTextEdit* m_helpMemo = nullptr;
    QPushButton* m_answer = nullptr;
    QWidget* m_answerPanel = nullptr;
    QWidget* m_zoomPanel = nullptr;
    ClipPanel* m_clipPanel = nullptr;
    PrintPanel* m_printPanel = nullptr;
    QAction* m_displayAs = nullptr;
    QAction* m_matchingAction = nullptr;
    TDemoFm* m_demo = nullptr;

    QLineSeries* m_calc = nullptr;
    QLineSeries* m_protonation = nullptr;
    QLineSeries* m_experimental = nullptr;
    QScatterSeries* m_titnMarks = nullptr;
    std::array<QLineSeries*, kMaxSpecies> m_speciesLines {};
    QScatterSeries* m_specMarks = nullptr;
    QPieSeries* m_pie = nullptr;
    int m_speciesLineCount = 0;
    bool m_matching = false;
    bool m_3d = false;
    QString m_systemText;
};

} // namespace veltrane::gradus
