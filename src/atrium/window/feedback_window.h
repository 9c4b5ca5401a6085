#pragma once
// The feedback window: one of the two pages kept in the launcher's resources,
// announcing a planned program and asking for comments, under its heading.

#include <QDialog>

class QLabel;
class QTextBrowser;

namespace veltrane::atrium {

enum class FeedbackPage { ElectrolyteProperties, WaterProperties };

//! The page's address in the launcher's resources: qrc:/atrium/INFO or qrc:/atrium/WINFO.
QString FeedbackPageUrl(FeedbackPage page);

class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    //! Shows the window centred on the screen with `page` and its heading.
    void showPage(FeedbackPage page);

private:
    QLabel* m_electrolyteHeading = nullptr;
    QLabel* m_waterHeading = nullptr;
    QTextBrowser* m_browser = nullptr;
};

} // namespace veltrane::atrium
