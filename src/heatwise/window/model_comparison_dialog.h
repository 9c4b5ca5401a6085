#pragma once
// The comparison of the eight equations: one table ranked by AICc, the reading
// of the best two, the residuals of the best two in one chart and how the
// criteria are computed.

#include <QDialog>

#include "heatwise/model/model_comparison.h"

class QLabel;
class QTableWidget;

namespace veltrane::window {
class ChartView;
}

namespace veltrane::heatwise {

class ModelComparisonDialog : public QDialog {
public:
    //! Columns of the table; each number cell holds its full value in Qt::UserRole.
    enum Column {
        kBest,
        kEquation,
        kK,
        kS2,
        kSigmaRegress,
        kF,
        kAicc,
        kDeltaAicc,
        kBic,
        kLgK298,
        kSigmaLgK298,
        kDH,
        kSigmaDH,
        kDCp,
        kSigmaDCp,
        kColumnCount
    };

    explicit ModelComparisonDialog(QWidget* parent = nullptr);

    //! Shows `comparison` of the points of `table` (the chart's abscissa is t, °C).
    void showComparison(const ModelComparison& comparison, const DataTable& table);

    QTableWidget& table() const { return *m_table; }
    QLabel& reading() const { return *m_reading; }
    window::ChartView& chart() const { return *m_chart; }

private:
    QTableWidget* m_table = nullptr;
    QLabel* m_reading = nullptr;
    QLabel* m_weighting = nullptr;
    window::ChartView* m_chart = nullptr;
};

} // namespace veltrane::heatwise
