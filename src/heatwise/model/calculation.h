#pragma once
// The state of one calculation: the private data table, the two choices, the
// iteration counter and everything the calculation produces.

#include <vector>

#include "heatwise/model/data_table.h"
#include "heatwise/model/fit_results.h"
#include "heatwise/model/search_counter.h"

namespace veltrane::heatwise {

struct Calculation {
    DataTable table;
    Weighting weighting = Weighting::Weighted;
    Abscissa abscissa = Abscissa::InverseKelvin;
    SearchCounter counter;

    FitResults results;
    std::vector<GraphPoint> graph;
    std::vector<Message> messages;

    int mode() const { return static_cast<int>(weighting); }
    //! Graph abscissa of row `row`: 1/T or T − 273.15.
    double graphX(int row) const
    {
        const double t = table.at(row, kColT);
        return abscissa == Abscissa::Celsius ? t - kKelvinOffset : 1.0 / t;
    }
};

} // namespace veltrane::heatwise
