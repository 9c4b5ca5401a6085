#pragma once
// The titration window's pictures and panels: the legend picture of the
// species chart, the copy panel (the chosen chart to the clipboard as a vector
// picture or a bitmap) and the print panel (the chosen chart printed into the
// rectangle dragged on a small picture of the printer page).

#include <QColor>
#include <QFrame>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "common/window/printer_page_image.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace veltrane::window {
class ChartView;
}

namespace veltrane::gradus {

//! Colour of series or slice `index` (0 the free component): red, green,
//! yellow, blue, white, grey, fuchsia, teal, navy, maroon, lime, olive, purple, silver.
QColor SeriesColour(int index);
//! The colour a line is drawn in: white is drawn in aqua.
QColor LineColour(int index);

//! "Legend :" and, under it, each name in its colour with a colour bar.
class SpeciesLegend : public QWidget {
    Q_OBJECT
public:
    explicit SpeciesLegend(QWidget* parent = nullptr);
    void setEntries(const QStringList& names, const std::vector<QColor>& colours);
    const QStringList& names() const { return m_names; }
    const std::vector<QColor>& colours() const { return m_colours; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_names;
    std::vector<QColor> m_colours;
};

//! Which chart a panel acts on.
enum class ChartChoice { Titration, Species, Pie };

class ClipPanel : public QFrame {
    Q_OBJECT
public:
    ClipPanel(std::function<window::ChartView*(ChartChoice)> charts, QWidget* parent = nullptr);
    void choose(ChartChoice chart, bool asBitmap);
    //! "Copy": the chosen chart as the chosen kind to the clipboard; the panel hides.
    void copy();

private:
    std::function<window::ChartView*(ChartChoice)> m_charts;
    QRadioButton* m_titration = nullptr;
    QRadioButton* m_species = nullptr;
    QRadioButton* m_pie = nullptr;
    QRadioButton* m_meta = nullptr;
    QRadioButton* m_bitmap = nullptr;
};

using PageImage = window::PrinterPageImage;

class PrintPanel : public QFrame {
    Q_OBJECT
public:
    PrintPanel(std::function<window::ChartView*(ChartChoice)> charts, QWidget* parent = nullptr);
    PageImage* page() const { return m_page; }
    QListWidget* graphList() const { return m_graphs; }
    //! "Print Graphs": the print dialog, then the chosen chart into the
    //! rectangle; the panel hides. False when cancelled or nothing was printed.
    bool print();

private:
    std::function<window::ChartView*(ChartChoice)> m_charts;
    PageImage* m_page = nullptr;
    QListWidget* m_graphs = nullptr;
    QCheckBox* m_legend = nullptr;
    QPushButton* m_print = nullptr;
};

} // namespace veltrane::gradus
