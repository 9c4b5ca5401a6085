#include "common/window/user_dialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include "common/window/save_dialogs.h"

namespace veltrane::window {
namespace {

QString withSuffix(const QString& name, const QString& suffix)
{
    if (name.isEmpty() || suffix.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + suffix;
}

class RealDialogs : public DialogService {
public:
    QString saveFileName(QWidget* parent, const FileDialogSpec& spec) override
    {
        QFileDialog dialog(parent, spec.title, QString(), QtFileFilter(spec.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(spec.defaultSuffix);
        // A name typed without an extension gets the one of the filter chosen.
        QString suffix = spec.defaultSuffix;
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
            const QRegularExpressionMatch pattern = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(chosen);
            if (pattern.hasMatch()) {
                suffix = pattern.captured(1);
                dialog.setDefaultSuffix(suffix);
            }
        });
        if (!spec.fileName.isEmpty())
            dialog.selectFile(spec.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return withSuffix(dialog.selectedFiles().front(), suffix);
    }

    QString openFileName(QWidget* parent, const FileDialogSpec& spec) override
    {
        QFileDialog dialog(parent, spec.title, QString(), QtFileFilter(spec.filter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // A name ending in "/" is the folder to start in.
        if (spec.fileName.endsWith(QLatin1Char('/')))
            dialog.setDirectory(spec.fileName);
        else if (!spec.fileName.isEmpty())
            dialog.selectFile(spec.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().front();
    }

    bool runSavingOptions(SavingOptionsDialog& dialog) override { return dialog.exec() == QDialog::Accepted; }

    int runPrintChoice(PrintChoiceDialog& dialog) override
    {
        dialog.resetTag();
        dialog.exec();
        return dialog.tag();
    }

    bool runPrintDialog(QWidget* parent, QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override
    {
        const QColor c = QColorDialog::getColor(initial, parent);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    }

    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override
    {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, initial, parent);
        return ok ? std::optional<QFont>(f) : std::nullopt;
    }
};

DialogService* g_installed = nullptr;

} // namespace

QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList shown;
    for (int i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // "( *.rtf)" → "(*.rtf)", which QFileDialog reads as the pattern
        description.replace(QLatin1String("( "), QLatin1String("("));
        const QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        if (!pattern.isEmpty() && !description.contains(QLatin1Char('(') + pattern + QLatin1Char(')')))
            description += QStringLiteral(" (") + pattern + QLatin1Char(')');
        shown << description;
    }
    return shown.join(QStringLiteral(";;"));
}

DialogService& Dialogs()
{
    static RealDialogs real;
    return g_installed ? *g_installed : real;
}

void InstallDialogService(DialogService* service)
{
    g_installed = service;
}

ScriptedDialogs::ScriptedDialogs(QString folder)
    : m_folder(std::move(folder))
    , m_previous(g_installed)
{
    InstallDialogService(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    InstallDialogService(m_previous);
}

void ScriptedDialogs::setSavingOptions(bool toFile, bool toClipboard, bool ok)
{
    m_options = std::make_pair(toFile, toClipboard);
    m_optionsOk = ok;
}

QString ScriptedDialogs::nextName(const FileDialogSpec& spec)
{
    QString name;
    if (!m_fileNames.empty()) {
        name = m_fileNames.front();
        m_fileNames.pop_front();
    } else {
        name = QFileInfo(spec.fileName).fileName();
    }
    if (name.isEmpty())
        return {};
    return QDir::isAbsolutePath(name) ? name : QDir(m_folder).filePath(name);
}

QString ScriptedDialogs::saveFileName(QWidget*, const FileDialogSpec& spec)
{
    m_asked.push_back(spec);
    return withSuffix(nextName(spec), spec.defaultSuffix);
}

QString ScriptedDialogs::openFileName(QWidget*, const FileDialogSpec& spec)
{
    m_asked.push_back(spec);
    return nextName(spec);
}

bool ScriptedDialogs::runSavingOptions(SavingOptionsDialog& dialog)
{
    ++m_optionsShown;
    if (m_options)
        dialog.setChoices(m_options->first, m_options->second);
    if (!m_optionsOk)
        return false;
    if (auto* ok = dialog.findChild<QPushButton*>("bb_ok"))
        ok->click();
    return true;
}

int ScriptedDialogs::runPrintChoice(PrintChoiceDialog& dialog)
{
    dialog.resetTag();
    int answer = m_printChoice;
    if (!m_printChoices.empty()) {
        answer = m_printChoices.front();
        m_printChoices.pop_front();
    }
    const char* button = answer == 1 ? "bb_printGraph" : answer == 2 ? "bb_printTable" : nullptr;
    if (button)
        if (auto* b = dialog.findChild<QPushButton*>(button))
            b->click();
    return dialog.tag();
}

bool ScriptedDialogs::runPrintDialog(QWidget*, QPrinter& printer)
{
    if (!m_printAccepted)
        return false;
    const QString file = QDir(m_folder).filePath(QStringLiteral("printed_%1.pdf").arg(m_printed.size() + 1));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    m_printed.push_back(file);
    return true;
}

std::optional<QColor> ScriptedDialogs::chooseColor(QWidget*, const QColor&)
{
    return m_color;
}

std::optional<QFont> ScriptedDialogs::chooseFont(QWidget*, const QFont&)
{
    return m_font;
}

} // namespace veltrane::window
