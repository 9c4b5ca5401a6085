/*
 * Supplies small helpers for gas tabs: humidity conversion between edit and scroll bar, number
 * edits, result columns and the common page layout. Grid row 0 is kept as the header, and data
 * start at row 1. Writing a sweep column erases the earlier data, so it must come before the
 * result columns. Unparsable input is replaced by a fixed value, 100 for humidity and 0 for plain
 * numbers.
 */
#include "brenna/window/gas_tab_controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <cmath>

#include "common/model/gas_result_text.h"
#include "common/model/number_parse.h"
#include "common/window/chart_view.h"
#include "common/window/key_filter.h"
#include "common/window/messages.h"
#include "common/window/string_grid.h"
#include "common/window/widgets.h"

namespace veltrane::brenna {

// Accepts 0 to 100 inclusive; anything else is reported and becomes 100. The edit is always
// rewritten with one decimal, but the bar is set from the unrounded number: 45.26 at scale 10
// shows "45.3" and puts the bar at 453.
void CheckHumidityEdit(QLineEdit& edit, QScrollBar& bar, int scale)
{
    auto value = ParseDouble(window::ToStdString(edit.text().trimmed()));
    double h = 100;
    if (!value || *value < 0 || *value > 100)
        window::ShowError("Error:", "Humidity must be in 0-100%");
    else
        h = *value;
    edit.setText(QString::number(h, 'f', 1));
    // Without the blocker the bar would report its new position and a connected handler could
    // overwrite the edit.
    const QSignalBlocker block(&bar);
    bar.setValue(static_cast<int>(std::lround(h * scale)));
}

// The inverse of the bar setting above: position 455 at scale 10 gives "45.5", and 45 at scale 1
// gives "45" without a decimal.
QString HumidityText(int position, int scale)
{
    return scale == 1 ? QString::number(position) : QString::number(double(position) / scale, 'f', 1);
}

// The edit is also the context object, so the connection ends with it. Anything run captures by
// reference must live as long.
void OnEditFinished(QLineEdit& edit, std::function<void()> run)
{
    QObject::connect(&edit, &QLineEdit::editingFinished, &edit, std::move(run));
}

void WriteSweepColumn(QTableWidget& grid, const std::vector<std::string>& rows)
{
    window::SetRowCount(grid, static_cast<int>(rows.size()) + 1);
    // Old results belong to the previous sweep values, so the data of every column go, not just
    // column 0.
    ClearResultCells(grid);
    window::SetColumn(grid, 0, window::ToQStringList(rows), 1);
}

template <class Real>
void WriteResultColumn(QTableWidget& grid, int column, const std::vector<Real>& values, int decimals)
{
    QStringList cells;
    for (Real v : values)
        cells << window::ToQString(gas::ResultText(static_cast<double>(v), decimals));
    // Clearing first removes the tail of a longer earlier column.
    window::ClearColumn(grid, column, 1);
    window::SetColumn(grid, column, cells, 1);
}
// The template body is visible in this source file alone, so each element type used elsewhere
// needs an instantiation here or it will not link.
template void WriteResultColumn<double>(QTableWidget&, int, const std::vector<double>&, int);
template void WriteResultColumn<float>(QTableWidget&, int, const std::vector<float>&, int);

void ClearResultCells(QTableWidget& grid)
{
    for (int c = 0; c < grid.columnCount(); ++c)
        window::ClearColumn(grid, c, 1);
}

// A result of 0 can mean a typed zero or text that is not a number; callers cannot tell them
// apart.
double EditNumber(const QLineEdit& edit)
{
    return ParseDouble(window::ToStdString(edit.text())).valueOr(0);
}

QLineEdit* NumberEdit(const QString& name, const QString& text, QWidget* parent, bool filtered, int maxWidth)
{
    QLineEdit* e = window::MakeLineEdit(name, text, parent);
    e->setMaximumWidth(maxWidth);
    if (filtered)
        window::InstallNumericFilter(*e);
    return e;
}

// Puts the inputs at the left and the chart above the grid at the right, and returns the two
// readout labels. The tab must not have a layout yet, since one is installed on it here.
std::pair<QLabel*, QLabel*> LayOutWorkingTab(QWidget& tab, QWidget* inputs, window::ChartView* chart,
    QTableWidget* grid, const QString& readXName, const QString& readYName)
{
    auto* scroll = new QScrollArea;
    scroll->setWidget(inputs);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal bar switched off, a narrower area would cut off the inputs. The extra 20
    // pixels leave room for the vertical bar.
    scroll->setMinimumWidth(inputs->sizeHint().width() + 20);

    QLabel* readX = window::MakeLabel("", &tab, readXName);
    QLabel* readY = window::MakeLabel("", &tab, readYName);
    readX->setMinimumWidth(90);
    readY->setMinimumWidth(90);
    auto* readoutRow = new QHBoxLayout;
    readoutRow->addWidget(readX);
    readoutRow->addWidget(readY);
    readoutRow->addStretch(1);
    auto* chartBox = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartBox);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addLayout(readoutRow);
    chartLayout->addWidget(chart, 1);

    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(chartBox);
    right->addWidget(grid);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    right->setSizes({ 400, 170 });

    auto* layout = new QHBoxLayout(&tab);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(scroll);
    layout->addWidget(right, 1);
    return { readX, readY };
}

} // namespace veltrane::brenna
