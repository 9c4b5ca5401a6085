#pragma once
// The progress window of a calculation ("Calculation running..."): the number
// of straight-line fits made so far, the question whether to go on every 50000
// fits, and the "Break" button that stops the search.

#include <QDialog>

#include "heatwise/model/search_counter.h"

class QLabel;
class QPushButton;

namespace veltrane::heatwise {

class TItterationsForm : public QDialog, public SearchMonitor {
    Q_OBJECT
public:
    explicit TItterationsForm(QWidget* parent = nullptr);

    //! Shown with "0 iterations completed" and the break request cleared.
    void start();
    //! Hidden when the calculation returns.
    void finish();

    //! The counter followed by " iterations were made "; pending events are processed.
    void progress(long fits) override;
    //! "The iterative process is not converging. Continue?" (caption "ATTENTION:").
    bool askContinue(long fits) override;
    bool breakRequested() override { return m_break; }

    //! The "Break" button: sets the break request and hides the window.
    void BreakBtnClick();
    //! How many progress reports the last calculation made.
    int reports() const { return m_reports; }

private:
    QLabel* m_label;
    QPushButton* m_breakButton;
    bool m_break = false;
    int m_reports = 0;
};

} // namespace veltrane::heatwise
