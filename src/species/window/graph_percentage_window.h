#pragma once
// "Percentage Graphs": the percentage of the basis reactant in each of its
// forms along the sweep, with the key of the significant species, the curve
// list, the pie chart of one point and the sensitivity panel.

#include <functional>

#include "species/window/graph_window.h"

class QAction;
class QLabel;
class QScrollBar;

namespace veltrane::species {

class GraphHost;
class SensitivityPanel;

class TNewGraphs : public GraphWindow {
    Q_OBJECT
public:
    explicit TNewGraphs(GraphHost& host, QWidget* parent = nullptr);

    //! On show: everything from the results of the last sweep.
    void rebuild();
    //! Curves, key and pie again from the current results (after a slider move).
    void redraw();

    window::ChartView* pieChart() const { return m_pie; }
    QScrollBar* pieSlider() const { return m_pieSlider; }
    QLabel* pieLabel() const { return m_pieLabel; }
    QLabel* stepLabel() const { return m_stepLabel; }
    SensitivityPanel* sensitivityPanel() const { return m_changeK; }
    QAction* lgGraphsAction() const { return m_lgGraphs; }
    QAction* editBetasAction() const { return m_editBetas; }
    //! The panel's place: false beside the key, true on the left of the chart.
    bool panelOnLeft() const { return m_panelLeft; }

    //! "&Lg Graphs".
    std::function<void()> onLgGraphs;

protected:
    window::ChartView* chartToCopy(bool pie) override { return pie ? m_pie : chart(); }
    bool hasPieChoice() const override { return true; }
    void displayChanged() override { drawPie(); }

private:
    void drawCurves();
    void drawPie();
    void setPieLegend(bool shown);
    void openSensitivityPanel();
    void movePanel();
    void hidePanel();

    GraphHost& m_host;
    window::ChartView* m_pie = nullptr;
    QScrollBar* m_pieSlider = nullptr;
    QLabel* m_pieLabel = nullptr;
    QLabel* m_stepLabel = nullptr;
    SensitivityPanel* m_changeK = nullptr;
    QAction* m_lgGraphs = nullptr;
    QAction* m_editBetas = nullptr;
    bool m_panelLeft = false;
    QPieSeries* m_pieSeries = nullptr;
    QPieSeries* m_pieDepth = nullptr; // the 3D view's depth
    bool m_pieThreeD = false;
    bool m_pieDirty = true;
    int m_widthBefore = 0; // the width before the sensitivity panel widened the window
};

} // namespace veltrane::species
