#pragma once
// The seam between the saving and printing commands and the user's dialogs
// (file names, the saving options, the print choice, the printer, colours and
// fonts). The default service shows the real dialogs; a test installs a
// ScriptedDialogs that answers them: files go to a folder of the test's choice
// and printers print to PDF files.

#include <QColor>
#include <QFont>
#include <QString>
#include <deque>
#include <optional>

class QPrinter;
class QWidget;

namespace veltrane::window {

class SavingOptionsDialog;
class PrintChoiceDialog;

//! A save dialog as the programs configure it. `filter` is written
//! "Description (*.ext)|*.ext" with further pairs after "|".
struct FileDialogSpec {
    QString title;
    QString filter;
    QString defaultSuffix;
    QString fileName;
};

//! "Picture files (*.bmp)|*.bmp" → "Picture files (*.bmp)" (what QFileDialog shows);
//! a description without the pattern gets it added.
QString QtFileFilter(const QString& filter);

class DialogService {
public:
    virtual ~DialogService() = default;
    //! A file name to save to; empty when cancelled. A name without an
    //! extension gets the default one.
    virtual QString saveFileName(QWidget* parent, const FileDialogSpec& spec) = 0;
    virtual QString openFileName(QWidget* parent, const FileDialogSpec& spec) = 0;
    //! Shows the saving options; true when it ends with OK.
    virtual bool runSavingOptions(SavingOptionsDialog& dialog) = 0;
    //! Shows the print choice; returns its tag (0 closed, 1 graph, 2 table).
    virtual int runPrintChoice(PrintChoiceDialog& dialog) = 0;
    //! The printer dialog; true when printing goes ahead.
    virtual bool runPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
};

DialogService& Dialogs();
//! Installs a service (nullptr: back to the real dialogs). The caller keeps ownership.
void InstallDialogService(DialogService* service);

//! Answers every dialog without showing it, while it lives. Unless told
//! otherwise: files are named in `folder`, the saving options end with OK as
//! they stand, the print choice picks "Print graph", printers write PDF files
//! in `folder`, colour and font dialogs are cancelled.
class ScriptedDialogs : public DialogService {
public:
    explicit ScriptedDialogs(QString folder);
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    //! The next file dialogs return these names (relative to the folder unless
    //! absolute); an empty name cancels. Without queued names the dialog
    //! returns the dialog's own file name in the folder, or cancels when it has none.
    void queueFileName(const QString& name) { m_fileNames.push_back(name); }
    //! The next saving options: these check-box states and OK (or closed).
    void setSavingOptions(bool toFile, bool toClipboard, bool ok = true);
    //! The print choice's next answer: 0 closed, 1 "Print graph", 2 "Print table".
    void setPrintChoice(int tag) { m_printChoice = tag; }
    //! Answers of the next choices, one each, before the answer set above.
    void queuePrintChoice(int tag) { m_printChoices.push_back(tag); }
    void setPrintAccepted(bool accepted) { m_printAccepted = accepted; }
    void setColor(std::optional<QColor> color) { m_color = color; }
    void setFont(std::optional<QFont> font) { m_font = font; }

    //! What the dialogs were asked, for the test to check.
    const std::vector<FileDialogSpec>& fileDialogs() const { return m_asked; }
    int savingOptionsShown() const { return m_optionsShown; }
    //! PDF files printed so far.
    const std::vector<QString>& printedFiles() const { return m_printed; }

    QString saveFileName(QWidget* parent, const FileDialogSpec& spec) override;
    QString openFileName(QWidget* parent, const FileDialogSpec& spec) override;
    bool runSavingOptions(SavingOptionsDialog& dialog) override;
    int runPrintChoice(PrintChoiceDialog& dialog) override;
    bool runPrintDialog(QWidget* parent, QPrinter& printer) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;

private:
    QString nextName(const FileDialogSpec& spec);

    QString m_folder;
    std::deque<QString> m_fileNames;
    std::optional<std::pair<bool, bool>> m_options;
    bool m_optionsOk = true;
    int m_printChoice = 1;
    std::deque<int> m_printChoices;
    bool m_printAccepted = true;
    std::optional<QColor> m_color;
    std::optional<QFont> m_font;
    std::vector<FileDialogSpec> m_asked;
    int m_optionsShown = 0;
    std::vector<QString> m_printed;
    DialogService* m_previous = nullptr;
};

} // namespace veltrane::window
