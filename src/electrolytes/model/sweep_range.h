#pragma once
// The start and end texts of a sweep range as the range edits hold them, and
// the checks every tab makes on them before it calculates. A check that changes
// a text returns the new text, so the window can write it back.

#include <string>

#include "common/model/message.h"

namespace veltrane::electrolytes {

struct RangeTexts {
    std::string start;
    std::string end;
};

enum class ReversedRange {
    //! Start becomes the old end − 0.001, end the old start (molality tabs).
    StepBelowEnd,
    //! The two texts are swapped (ionic-strength tab).
    Swap,
};

//! Checks a concentration range: both numbers and not negative; start > end is
//! mended as `reversed` says, start = end by start = end − 0.01, each with its
//! "Attention!" message. Returns false (with a message) when nothing can be
//! calculated.
bool CheckRange(RangeTexts& range, ReversedRange reversed, Messages& messages);

//! The point counts the point lists offer, and the default.
inline constexpr int kDefaultPoints = 50;
//! Whether `points` is a usable number of table rows (1 to 100000).
bool ValidPointCount(long long points);
//! The message for a number of points that is not usable.
std::string PointCountMessage(long long points);

} // namespace veltrane::electrolytes
