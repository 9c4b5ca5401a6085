#pragma once
// The comparison panel of a calculation tab: a tick list of what can be
// compared (salts, ions, acids, models), at most a few ticks, with "Compare"
// (available from one tick on), "Clear ticks" and "Close", and on request a
// search box with "Next" that selects the list lines holding its text. The tab
// shows the panel from its own comparison button and draws the ticked items
// into the series of its chart when "Compare" is pressed.

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QPushButton;

namespace veltrane::window {

class TickList;

//! The names and texts of a comparison panel. The buttons are named
//! "bb_compare", "bb_clearticks", "bb_close" and "bb_next" followed by
//! `suffix`, the search box "ed_search" + `suffix`.
struct ComparisonPanelSetup {
    QString name; //!< objectName of the panel
    QString title; //!< its frame's title
    QString listName; //!< objectName of the tick list
    QString suffix;
    int limit = 5; //!< most ticks at once
    bool clearTicks = true; //!< with a "Clear ticks" button
    bool search = false; //!< with the search box and "Next"
    QString searchText = {}; //!< what the search box holds at first
    int listHeight = 130; //!< least height of the tick list
};

class ComparisonPanel : public QGroupBox {
public:
    //! The panel starts hidden.
    ComparisonPanel(const ComparisonPanelSetup& setup, QWidget* parent = nullptr);

    TickList& list() const { return *m_list; }
    //! Replaces the items of the list; the ticks go.
    void setItems(const QStringList& items);
    QStringList tickedTexts() const;

    //! Shows the panel, selects the first line holding the search text and
    //! scrolls the tab's inputs so that the panel can be seen.
    void openPanel();
    //! "Close": hides the panel and runs what `onClose` gave.
    void closePanel();
    //! "Next": the next line holding the search text, from the top again after the last.
    void searchNext();

    //! What "Compare" does.
    void onCompare(std::function<void()> compare) { m_compare = std::move(compare); }
    //! What the tab does when the panel closes (the "Calculate" button shown again).
    void onClose(std::function<void()> closed) { m_closed = std::move(closed); }

private:
    void search(int from);

    TickList* m_list = nullptr;
    QPushButton* m_compareButton = nullptr;
    QLineEdit* m_search = nullptr;
    std::function<void()> m_compare;
    std::function<void()> m_closed;
};

} // namespace veltrane::window
