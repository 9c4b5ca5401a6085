#include "atrium/window/feedback_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common/window/program_start.h"

// The pages are compiled into the launcher's static library; registering them
// by name keeps the linker from leaving them out.
static void RegisterFeedbackPages()
{
    Q_INIT_RESOURCE(atrium);
}

namespace veltrane::atrium {

QString FeedbackPageUrl(FeedbackPage page)
{
    return page == FeedbackPage::ElectrolyteProperties ? QStringLiteral("qrc:/atrium/INFO")
                                                       : QStringLiteral("qrc:/atrium/WINFO");
}

TForm1::TForm1(QWidget* parent)
    : QDialog(parent)
{
    RegisterFeedbackPages();
    setObjectName("Form1");
    setWindowTitle("Feedback");
    setFixedSize(593, 340);

    auto heading = [this](const char* name, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.3);
        label->setFont(font);
        label->setStyleSheet("color: navy");
        return label;
    };
    m_electrolyteHeading = heading("Label1", "Electrolyte's Physical Properties");
    m_waterHeading = heading("Label2", "Water Physical Properties");

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName("WebBrowser1");
    m_browser->setOpenExternalLinks(true);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_electrolyteHeading);
    layout->addWidget(m_waterHeading);
    layout->addWidget(m_browser, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
}

void TForm1::showPage(FeedbackPage page)
{
    const bool electrolytes = page == FeedbackPage::ElectrolyteProperties;
    m_electrolyteHeading->setVisible(electrolytes);
    m_waterHeading->setVisible(!electrolytes);
    m_browser->setSource(QUrl(FeedbackPageUrl(page)), QTextDocument::HtmlResource);
    window::SizeAndCentre(*this, 593, 340);
    show();
    raise();
    activateWindow();
}

} // namespace veltrane::atrium
