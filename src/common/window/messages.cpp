#include "common/window/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace veltrane::window {
namespace {

QWidget* activeParent()
{
    return QApplication::activeWindow();
}

class BoxService : public MessageService {
public:
    void show(const BoxMessage& message) override
    {
        QMessageBox box(activeParent());
        box.setWindowTitle(message.caption);
        box.setText(DisplayText(message.text));
        switch (message.icon) {
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MessageIcon::Application: {
            const QIcon icon = QApplication::windowIcon();
            if (!icon.isNull())
                box.setIconPixmap(icon.pixmap(32, 32));
            else
                box.setIcon(QMessageBox::Information);
            break;
        }
        case MessageIcon::None:
            break;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }

    bool ask(const BoxMessage& message) override
    {
        QMessageBox box(activeParent());
        box.setWindowTitle(message.caption);
        box.setText(DisplayText(message.text));
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    SaveChoice askSave(const BoxMessage& message) override
    {
        QMessageBox box(activeParent());
        box.setWindowTitle(message.caption);
        box.setText(DisplayText(message.text));
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        const int answer = box.exec();
        return answer == QMessageBox::Save   ? SaveChoice::Save
            : answer == QMessageBox::Discard ? SaveChoice::Discard
                                             : SaveChoice::Cancel;
    }
};

MessageService* g_installed = nullptr;

void post(MessageIcon icon, const QString& caption, const QString& text)
{
    Messages().show(BoxMessage { icon, caption, text, false });
}

} // namespace

SaveChoice MessageService::askSave(const BoxMessage& message)
{
    return ask(message) ? SaveChoice::Save : SaveChoice::Discard;
}

SaveChoice AskSaveChanges(const QString& caption, const QString& text)
{
    return Messages().askSave(BoxMessage { MessageIcon::Question, caption, text, true });
}

MessageService& Messages()
{
    static BoxService boxes;
    return g_installed ? *g_installed : boxes;
}

void InstallMessageService(MessageService* service)
{
    g_installed = service;
}

void ShowWarning(const QString& caption, const QString& text)
{
    post(MessageIcon::Warning, caption, text);
}
void ShowInformation(const QString& caption, const QString& text)
{
    post(MessageIcon::Information, caption, text);
}
void ShowError(const QString& caption, const QString& text)
{
    post(MessageIcon::Error, caption, text);
}
void ShowApplicationMessage(const QString& caption, const QString& text)
{
    post(MessageIcon::Application, caption, text);
}
void ShowPlain(const QString& caption, const QString& text)
{
    post(MessageIcon::None, caption, text);
}

bool AskYesNo(const QString& caption, const QString& text)
{
    return Messages().ask(BoxMessage { MessageIcon::Question, caption, text, true });
}

bool ShowModelMessage(const veltrane::Message& message)
{
    const QString caption = QString::fromStdString(message.caption);
    QString text = QString::fromStdString(message.text);
    if (!message.where.empty()) {
        veltrane::Message place = message;
        place.text.clear();
        text = QString::fromStdString(PlainText(place)) + text;
    }
    switch (message.severity) {
    case veltrane::Severity::Information:
        ShowInformation(caption, text);
        return true;
    case veltrane::Severity::Warning:
        ShowWarning(caption, text);
        return true;
    case veltrane::Severity::Error:
        ShowError(caption, text);
        return true;
    case veltrane::Severity::Question:
        return AskYesNo(caption, text);
    }
    return true;
}

void ShowModelMessages(const veltrane::Messages& messages)
{
    for (const veltrane::Message& m : messages)
        ShowModelMessage(m);
}

QString DisplayText(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

MessageRecorder::MessageRecorder()
    : m_previous(g_installed)
{
    InstallMessageService(this);
}

MessageRecorder::~MessageRecorder()
{
    InstallMessageService(m_previous);
}

void MessageRecorder::show(const BoxMessage& message)
{
    m_messages.push_back(message);
}

bool MessageRecorder::ask(const BoxMessage& message)
{
    m_messages.push_back(message);
    if (m_answers.empty())
        return m_defaultAnswer;
    const bool answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

SaveChoice MessageRecorder::askSave(const BoxMessage& message)
{
    m_saveQuestions.push_back(message);
    if (m_saveChoices.empty())
        return SaveChoice::Discard;
    const SaveChoice choice = m_saveChoices.front();
    m_saveChoices.pop_front();
    return choice;
}

BoxMessage MessageRecorder::last() const
{
    return m_messages.empty() ? BoxMessage {} : m_messages.back();
}

} // namespace veltrane::window
