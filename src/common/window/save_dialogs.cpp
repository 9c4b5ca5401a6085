/*
 * Builds three fixed-size dialogs in code and keeps the user's answer for the caller to read. The
 * saving options hold it in two independent check boxes, the print choice in a number set by the
 * button pressed, and the wait notice asks nothing. An object can be shown repeatedly: ticks stay
 * from one showing to the next, while the print choice starts anew.
 */
#include "common/window/save_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrane::window {

// The OK button accepts; Esc or the title bar rejects, though ticks changed before that stay
// changed.
SavingOptionsDialog::SavingOptionsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("TForm1");
    setWindowTitle("Saving options");
    m_question = new QLabel("Where would you like to save graph?", this);
    m_question->setObjectName("st_1");
    m_file = new QCheckBox("Save in file", this);
    m_file->setObjectName("cb_file");
    m_clipboard = new QCheckBox("Save in clipboard", this);
    m_clipboard->setObjectName("cb_clipboard");
    m_clipboard->setChecked(true);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("bb_ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(m_question);
    layout->addSpacing(4);
    layout->addWidget(m_file);
    layout->addWidget(m_clipboard);
    layout->addSpacing(4);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    setMinimumWidth(260);
    // The fixed size follows the layout's size hint, so a longer text from setQuestion widens the
    // dialog while the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SavingOptionsDialog::setQuestion(const QString& text)
{
    m_question->setText(text);
}

QString SavingOptionsDialog::question() const
{
    return m_question->text();
}

bool SavingOptionsDialog::toFile() const
{
    return m_file->isChecked();
}

bool SavingOptionsDialog::toClipboard() const
{
    return m_clipboard->isChecked();
}

void SavingOptionsDialog::setChoices(bool toFile, bool toClipboard)
{
    m_file->setChecked(toFile);
    m_clipboard->setChecked(toClipboard);
}

SavingNowDialog::SavingNowDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("TForm2");
    setWindowTitle("Saving now...");
    auto* text = new QLabel("Wait, please...", this);
    QFont f = text->font();
    // A default font of 10 points gives 13 here.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    f.setBold(true);
    text->setFont(f);
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 24, 36, 24);
    layout->addWidget(text);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

PrintChoiceDialog::PrintChoiceDialog(const QString& caption, QWidget* parent)
    : PrintChoiceDialog(caption, "What would you like to print?", "Print graph", "Print table", parent)
{
}

// The object names stay bb_printGraph and bb_printTable whatever captions are passed, so a lookup
// by name works for both constructors.
PrintChoiceDialog::PrintChoiceDialog(
    const QString& caption, const QString& questionText, const QString& first, const QString& second, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("TForm3");
    setWindowTitle(caption);
    auto* question = new QLabel(questionText, this);
    question->setAlignment(Qt::AlignCenter);
    auto* graph = new QPushButton(first, this);
    graph->setObjectName("bb_printGraph");
    auto* table = new QPushButton(second, this);
    table->setObjectName("bb_printTable");
    connect(graph, &QPushButton::clicked, this, [this] {
        // Set before accept(), because accept() ends the dialog and the tag must already hold the
        // choice.
        m_tag = 1;
        accept();
    });
    connect(table, &QPushButton::clicked, this, [this] {
        m_tag = 2;
        accept();
    });
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(graph);
    buttons->addWidget(table);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(14);
    layout->addWidget(question);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PrintChoiceDialog::showEvent(QShowEvent* event)
{
    // Clears the choice of an earlier showing, so closing without a button leaves 0 rather than
    // the old 1 or 2.
    m_tag = 0;
    QDialog::showEvent(event);
}

} // namespace veltrane::window
