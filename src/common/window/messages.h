#pragma once
// The one way the programs show message boxes and ask yes/no questions. The
// default service opens modal boxes; a test installs a MessageRecorder, which
// keeps every message and answers questions without showing anything.

#include <QString>
#include <deque>
#include <vector>

#include "common/model/message.h"

class QWidget;

namespace veltrane::window {

enum class MessageIcon { None, Information, Warning, Error, Question, Application };

//! A box as the service shows it, or a question as it asks it (a model's
//! veltrane::Message becomes one through ShowModelMessage).
struct BoxMessage {
    MessageIcon icon = MessageIcon::None;
    QString caption;
    QString text;
    bool question = false;
    bool operator==(const BoxMessage&) const = default;
};

//! The answers to "Save the changes …?" before unsaved work would be discarded.
enum class SaveChoice { Save, Discard, Cancel };

class MessageService {
public:
    virtual ~MessageService() = default;
    //! Shows a box and waits until it is closed.
    virtual void show(const BoxMessage& message) = 0;
    //! Asks a yes/no question; true for "Yes".
    virtual bool ask(const BoxMessage& message) = 0;
    //! Asks whether to save changes first: Save, Don't Save or Cancel.
    virtual SaveChoice askSave(const BoxMessage& message);
};

//! The service in use: the installed one, else the one that shows boxes.
MessageService& Messages();
//! Installs a service (nullptr: back to the boxes). The caller keeps ownership.
void InstallMessageService(MessageService* service);

void ShowWarning(const QString& caption, const QString& text);
void ShowInformation(const QString& caption, const QString& text);
void ShowError(const QString& caption, const QString& text);
//! A box with the application's own icon ("It was saved", "About").
void ShowApplicationMessage(const QString& caption, const QString& text);
//! A box with no icon and only an OK button.
void ShowPlain(const QString& caption, const QString& text);
bool AskYesNo(const QString& caption, const QString& text);
//! Asks "Save", "Don't Save" or "Cancel" before unsaved changes are discarded.
SaveChoice AskSaveChanges(const QString& caption, const QString& text);

//! Shows a model's message in the box its severity calls for (a question is
//! asked and its answer returned; every other box returns true). The place the
//! message points at, where it has one, leads the text.
bool ShowModelMessage(const veltrane::Message& message);
//! Shows each message in turn.
void ShowModelMessages(const veltrane::Messages& messages);

//! A box's text as shown on screen: "\r\n" line ends become "\n".
QString DisplayText(const QString& text);

//! Keeps every message while it lives (installed on construction, removed on
//! destruction). Questions are answered from queued answers, then by the default.
class MessageRecorder : public MessageService {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void show(const BoxMessage& message) override;
    bool ask(const BoxMessage& message) override;
    //! Kept apart from messages(): answered from queued save choices, else "Don't Save".
    SaveChoice askSave(const BoxMessage& message) override;

    const std::vector<BoxMessage>& messages() const { return m_messages; }
    //! The save questions asked so far.
    const std::vector<BoxMessage>& saveQuestions() const { return m_saveQuestions; }
    void queueSaveChoice(SaveChoice choice) { m_saveChoices.push_back(choice); }
    //! The last message; an empty one when none was shown.
    BoxMessage last() const;
    void clear() { m_messages.clear(); }
    void queueAnswer(bool yes) { m_answers.push_back(yes); }
    void setDefaultAnswer(bool yes) { m_defaultAnswer = yes; }

private:
    std::vector<BoxMessage> m_messages;
    std::deque<bool> m_answers;
    bool m_defaultAnswer = true;
    std::vector<BoxMessage> m_saveQuestions;
    std::deque<SaveChoice> m_saveChoices;
    MessageService* m_previous = nullptr;
};

} // namespace veltrane::window
