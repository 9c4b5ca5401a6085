#include "electrolytes/model/sweep_range.h"

#include "common/model/number_parse.h"
#include "common/model/number_text.h"

namespace veltrane::electrolytes {

bool CheckRange(RangeTexts& range, ReversedRange reversed, Messages& messages)
{
    const auto start = ParseDouble(range.start);
    if (!start) {
        messages.push_back(ErrorMessage(start.error()));
        return false;
    }
    const auto end = ParseDouble(range.end);
    if (!end) {
        messages.push_back(ErrorMessage(end.error()));
        return false;
    }
    if (*start < 0 || *end < 0) {
        messages.push_back(ErrorMessage("A concentration cannot be negative."));
        return false;
    }
    if (*start > *end) {
        messages.push_back(Attention("Initial concentration > ending concentration", false, kAttentionMixedCaption));
        if (reversed == ReversedRange::Swap) {
            std::swap(range.start, range.end);
        } else {
            const double newStart = *end - 0.001;
            range.end = range.start;
            range.start = newStart < 0 ? "0" : GeneralText(newStart);
        }
    } else if (*start == *end) {
        messages.push_back(Attention("Initial concentration = ending concentration", false, kAttentionMixedCaption));
        const double newStart = *end - 0.01;
        if (newStart < 0) {
            messages.back().stops = true; // nothing below a zero end to calculate
            return false;
        }
        range.start = GeneralText(newStart);
    }
    return true;
}

bool ValidPointCount(long long points)
{
    return points >= 1 && points <= 100000;
}

std::string PointCountMessage(long long points)
{
    return "The number of points must be from 1 to 100000, not " + std::to_string(points) + ".";
}

} // namespace veltrane::electrolytes
