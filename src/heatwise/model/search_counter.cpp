#include "heatwise/model/search_counter.h"

namespace veltrane::heatwise {

const char* const kContinueQuestion = "The iterative process is not converging.\r\n          Continue?";
const char* const kContinueCaption = "ATTENTION:";

void SearchCounter::reset()
{
    m_count = 0;
    m_break = false;
}

void SearchCounter::reportProgress()
{
    if (m_limit > 0 && m_count >= m_limit)
        m_break = true;
    if (m_count % kProgressEvery != 0 || !m_monitor)
        return;
    m_monitor->progress(m_count);
    if (m_monitor->breakRequested())
        m_break = true;
}

bool SearchCounter::countFit()
{
    m_break = false;
    ++m_count;
    if (m_count % kQuestionEvery == 0) {
        m_break = true;
        if (!m_monitor || m_monitor->askContinue(m_count))
            m_break = false;
    }
    reportProgress();
    return m_break;
}

bool SearchCounter::countLeanFit()
{
    ++m_count;
    reportProgress();
    return m_break;
}

} // namespace veltrane::heatwise
