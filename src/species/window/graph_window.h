#pragma once
// What the three graph windows have in common: the chart with its curves, the
// key and the curve list with "All", the legend rules, the pointer read-out,
// the background colour, the 3D view, the zoom instructions, and the copy and
// print panels.

#include <QList>
#include <QMainWindow>
#include <QPointF>
#include <functional>
#include <vector>

#include "common/window/chart_view.h"
#include "common/window/user_dialogs.h"
#include "species/window/graph_key.h"

class QHBoxLayout;
class QLabel;
class QListWidget;
class QMenu;
class QScrollArea;
class QVBoxLayout;

namespace veltrane::species {

class GraphCopyPanel;
class GraphPrintPanel;

struct Curve {
    QString title; // the series title ("Free " + basis for the free curve)
    QString listName; // the name in the curve list
    QString hint; // shown when the pointer rests on the name in the list: what the species is made of
    QColor colour;
    QList<QPointF> points;
    bool inKey = false; // listed among the significant species
};

class GraphWindow : public QMainWindow {
    Q_OBJECT
public:
    //! `withCurveChoice`: the key and the curve list `ListBoxConc`.
    GraphWindow(const QString& name, bool withCurveChoice, QWidget* parent = nullptr);
    ~GraphWindow() override;

    window::ChartView* chart() const { return m_chart; }
    GraphKey* key() const { return m_key; }
    QListWidget* curveList() const { return m_list; }
    GraphCopyPanel* copyPanel() const { return m_copyPanel; }
    GraphPrintPanel* printPanel() const { return m_printPanel; }
    //! "to &File": the graph as a picture file (BMP, PNG, SVG or PDF by the
    //! dialog's choice); returns the file's name, empty when nothing was saved.
    QString saveGraphFile();
    QWidget* zoomPanel() const { return m_zoomPanel; }
    QLabel* xReadout() const { return m_xReadout; }
    QLabel* yReadout() const { return m_yReadout; }
    QLabel* unconvergedNote() const { return m_note; }

    //! The curve series in curve order (series 0 is the free basis reactant).
    const std::vector<QLineSeries*>& curveSeries() const { return m_curveSeries; }
    //! The marks of the points that did not converge.
    QScatterSeries* unconvergedSeries() const { return m_unconverged; }
    //! The curves drawn now.
    QStringList drawnCurves() const;
    bool keyShown() const;
    //! What the pointer on a curve shows (empty off the curves).
    const QString& curveNote() const { return m_curveNote; }
    bool threeD() const { return m_threeD; }

    //! "Background Colour" with a colour already chosen.
    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const;
    void setThreeD(bool on);
    //! The chart's full legend instead of the key ("Show full Chart Legend", "Show Legend").
    void setFullLegend(bool on);

    //! What Exit and closing the window do (besides hiding it).
    std::function<void()> onExit;

protected:
    //! Replaces the curves. With the same titles as before only the points are
    //! replaced (a redraw while a slider moves); the curve choice is kept then.
    void setCurves(std::vector<Curve> curves, const QList<QPointF>& unconverged, const QString& note);
    void setReadoutFormat(const QString& xPrefix, std::function<QString(double)> yText);
    //! A left axis that does not follow the data (`ticks` > 0: that many fixed ticks);
    //! it comes back when the user restores the zoom.
    void setFixedLeftRange(double min, double max, int ticks = 0);

    // Menu pieces, added in the order the window lists them.
    QAction* addExitAction(const QString& text);
    QMenu* addDisplayMenu(const QString& background, const QString& zoom);
    void addCopyPrintActions();

    //! The row under the chart (step size, read-out, notes) and the side column.
    QHBoxLayout* statusRow() const { return m_statusRow; }
    QVBoxLayout* sideColumn() const { return m_side; }
    //! The width of the key, the curve list and what the side column holds.
    void setSideWidth(int width);
    QHBoxLayout* body() const { return m_body; }
    //! Chart to copy: the pie chart when `pie` and the window has one.
    virtual window::ChartView* chartToCopy(bool pie) { return pie ? nullptr : m_chart; }
    virtual bool hasPieChoice() const { return false; }
    //! Called after the background or the 3D view changed.
    virtual void displayChanged() { }

    void closeEvent(QCloseEvent* event) override;

private:
    void rebuildSeries();
    void updateShadows();
    void showCurveNote(const QString& note);
    void applyCurveChoice();
    void updateKeyAndLegend();
    void onPointer(QPointF value);

    window::ChartView* m_chart = nullptr;
    GraphKey* m_key = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_xReadout = nullptr;
    QLabel* m_yReadout = nullptr;
    QLabel* m_note = nullptr;
    QWidget* m_zoomPanel = nullptr;
    GraphCopyPanel* m_copyPanel = nullptr;
    GraphPrintPanel* m_printPanel = nullptr;
    window::FileDialogSpec m_saveDialog { QStringLiteral("Save graph"), QStringLiteral("Picture files (*.bmp)|*.bmp"),
        QStringLiteral("bmp"), {} };
    QHBoxLayout* m_body = nullptr;
    QVBoxLayout* m_side = nullptr;
    QScrollArea* m_sideScroll = nullptr;
    QHBoxLayout* m_statusRow = nullptr;

    std::vector<Curve> m_curves;
    QList<QPointF> m_unconvergedPoints;
    std::vector<QLineSeries*> m_curveSeries;
    std::vector<QLineSeries*> m_shadowSeries;
    QScatterSeries* m_unconverged = nullptr;
    std::vector<int> m_selection; // empty: all curves
    QString m_curveNote;
    bool m_threeD = false;
    bool m_fullLegend = false;
    bool m_updatingList = false;
    QString m_xPrefix;
    std::function<QString(double)> m_yText;
};

} // namespace veltrane::species
