#pragma once
// The three small dialogs shared by the programs' saving and printing commands:
// the saving options, the wait notice and the print choice.

#include <QDialog>

#include "common/window/user_dialogs.h"

class QCheckBox;
class QLabel;

namespace veltrane::window {

//! "Saving options": where a graph or a table goes (file and/or clipboard).
class SavingOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SavingOptionsDialog(QWidget* parent = nullptr);
    //! The question (`st_1`).
    void setQuestion(const QString& text);
    QString question() const;
    bool toFile() const;
    bool toClipboard() const;
    void setChoices(bool toFile, bool toClipboard);
    //! The dialog's own save dialog `sd_1` ("Saving graphic...", pictures), for
    //! the programs that save graphs through it.
    FileDialogSpec& saveDialog() { return m_sd1; }

private:
    FileDialogSpec m_sd1 { QStringLiteral("Saving graphic..."), QStringLiteral("Picture files (*.bmp)|*.bmp"),
        QStringLiteral("bmp"), {} };
    QLabel* m_question;
    QCheckBox* m_file;
    QCheckBox* m_clipboard;
};

//! "Saving now...": shown without waiting while a document is written.
class SavingNowDialog : public QDialog {
    Q_OBJECT
public:
    explicit SavingNowDialog(QWidget* parent = nullptr);
};

//! The print choice: tag 0 when it becomes active, 1 after "Print graph", 2
//! after "Print table"; both buttons close it with OK.
class PrintChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintChoiceDialog(const QString& caption = QStringLiteral("Print data"), QWidget* parent = nullptr);
    //! A choice between two other items (tags 1 and 2), asked with `question`.
    PrintChoiceDialog(const QString& caption, const QString& question, const QString& first, const QString& second,
        QWidget* parent = nullptr);
    int tag() const { return m_tag; }
    void resetTag() { m_tag = 0; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_tag = 0;
};

} // namespace veltrane::window
