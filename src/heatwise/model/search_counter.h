#pragma once
// The iteration counter of a calculation: every straight-line fit counts;
// progress is reported every 500 fits, and every 50000 fits of the full fit the
// user is asked whether to go on. The model shows nothing itself: the window and
// the command-line tool implement SearchMonitor.

namespace veltrane::heatwise {

//! "The iterative process is not converging.\r\n          Continue?"
extern const char* const kContinueQuestion;
//! Caption of that question, "ATTENTION:".
extern const char* const kContinueCaption;

class SearchMonitor {
public:
    virtual ~SearchMonitor() = default;
    //! Every 500 fits: the counter (the window shows it followed by
    //! " iterations were made " and processes its pending events).
    virtual void progress(long fits) { (void)fits; }
    //! Every 50000 fits: the question kContinueQuestion; true = Yes.
    virtual bool askContinue(long fits)
    {
        (void)fits;
        return true;
    }
    //! Read after each progress report: whether the user asked to break
    //! (the "Break" button).
    virtual bool breakRequested() { return false; }
};

class SearchCounter {
public:
    static constexpr long kProgressEvery = 500;
    static constexpr long kQuestionEvery = 50000;

    explicit SearchCounter(SearchMonitor* monitor = nullptr)
        : m_monitor(monitor)
    {
    }

    void setMonitor(SearchMonitor* monitor) { m_monitor = monitor; }
    //! Sets the break request at the `limit`-th fit and every fit after it
    //! (0: no limit), whatever the monitor says.
    void setFitLimit(long limit) { m_limit = limit; }
    //! Counter back to 0 and the break request cleared (start of a calculation).
    void reset();

    //! The count of a straight-line fit: clears the break request, counts, asks
    //! the question every 50000 fits (No sets the break request) and reports
    //! progress every 500. Returns whether the break request is set.
    bool countFit();
    //! The count of a lean fit of the nested search: progress every 500 and the
    //! break request, no question.
    bool countLeanFit();

    long count() const { return m_count; }
    bool breakRequested() const { return m_break; }

private:
    void reportProgress();

    SearchMonitor* m_monitor = nullptr;
    long m_limit = 0;
    long m_count = 0;
    bool m_break = false;
};

} // namespace veltrane::heatwise
