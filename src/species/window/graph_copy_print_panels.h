#pragma once
// The copy and print panels of the graph windows. Copying puts the chosen chart
// on the clipboard as a vector picture (SVG with a bitmap beside it, the
// "meta file" of this platform) or as a bitmap. Printing draws the chart into
// the rectangle the user drags on a small image of the printer page, scaled to
// the real page. Both show the legend as the "Include Legend" box says and
// restore it afterwards.

#include <QFrame>
#include <QRect>
#include <functional>

#include "common/window/printer_page_image.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace veltrane::window {
class ChartView;
}

namespace veltrane::species {

//! Shows or hides a chart's legend for as long as it lives, then restores it.
class LegendForOutput {
public:
    LegendForOutput(window::ChartView& chart, bool shown);
    ~LegendForOutput();
    LegendForOutput(const LegendForOutput&) = delete;
    LegendForOutput& operator=(const LegendForOutput&) = delete;

private:
    window::ChartView& m_chart;
    bool m_before;
};

class GraphCopyPanel : public QFrame {
    Q_OBJECT
public:
    //! `charts(pie)` gives the chart to copy; `withGraphChoice` offers
    //! "Speciation" and "Pie Chart".
    GraphCopyPanel(std::function<window::ChartView*(bool pie)> charts, bool withGraphChoice, QWidget* parent = nullptr);

    //! "Copy": the chosen chart to the clipboard; the panel closes.
    void copy();

private:
    std::function<window::ChartView*(bool)> m_charts;
    QRadioButton* m_speciation = nullptr;
    QRadioButton* m_pie = nullptr;
    QRadioButton* m_meta = nullptr;
    QRadioButton* m_bitmap = nullptr;
    QCheckBox* m_legend = nullptr;
};

using window::PrinterPageImage;

class GraphPrintPanel : public QFrame {
    Q_OBJECT
public:
    GraphPrintPanel(std::function<window::ChartView*()> chart, QWidget* parent = nullptr);

    PrinterPageImage* page() const { return m_page; }
    //! "Print Graphs": the printer dialog, then the chart into the rectangle.
    //! False when cancelled or when printing failed (the failure is shown).
    bool print();

private:
    std::function<window::ChartView*()> m_chart;
    PrinterPageImage* m_page = nullptr;
    QCheckBox* m_legend = nullptr;
    QPushButton* m_print = nullptr;
};

} // namespace veltrane::species
