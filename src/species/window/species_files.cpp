// The file commands of the speciation main window: a new system, opening a
// data file or database record (or a record on the clipboard), saving the
// system, and saving or showing the result tables.

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "common/model/text_file.h"
#include "common/window/messages.h"
#include "common/window/program_window.h"
#include "common/window/user_dialogs.h"
#include "common/window/widgets.h"
#include "species/model/database_record.h"
#include "species/model/result_tables.h"
#include "species/model/spc_file.h"
#include "species/window/other_data.h"
#include "species/window/species_main.h"
#include "species/window/species_main_texts.h"

namespace veltrane::species {

using namespace veltrane::window;

void TSpMain::NewButtonClick()
{
    if (!m_program->maySaveChanges())
        return;
    m_graphs->hideAll();
    m_profile = NewProfile();
    m_additionalData = {};
    m_otherDataAtMove = false;
    m_otherData->hide();
    m_addndata->hide();
    m_solubilBtn->setText("Include Solubility");
    showFileName(QString());
    showDataPresent();
    documentSaved(QString());
}

void TSpMain::ExistingButtonClick()
{
    if (!m_program->maySaveChanges())
        return;
    const QString path = m_program->chooseOpenFile(m_openDialog1);
    if (!path.isEmpty())
        openFile(path);
}

bool TSpMain::openFile(const QString& path)
{
    Result<OpenedSystem> opened = ReadDataFile(ToFsPath(path));
    if (!opened) {
        ShowError(kErrorCaption, ToQString(opened.error()));
        return false;
    }
    m_graphs->hideAll();
    OpenedSystem& system = opened.value();
    m_profile = std::move(system.profile);
    // Plain Save writes .spc files only: a database record keeps its own file.
    m_profile.fileName = system.fromDatabase ? std::string() : ToFsPath(path).string();
    m_additionalData = system.additionalData;
    m_otherDataAtMove = false;
    m_datafileLabel->setText(QFileInfo(path).fileName());
    m_showGraphs->hide();
    showDataPresent();
    m_addndata->setVisible(system.fromDatabase);
    m_otherData->setLines(m_additionalData);
    if (system.fromDatabase)
        m_otherData->showPlaced();
    else
        m_otherData->hide();
    documentSaved(path);
    return true;
}

bool TSpMain::openCommandLineFile(const QStringList& arguments)
{
    return m_program->openCommandLineFile(arguments);
}

bool TSpMain::ImportFromClipboard()
{
    const QString text = QApplication::clipboard()->text();
    const auto lines = ClipboardRecordLines(ToStdString(text));
    if (!lines)
        return false;
    Result<DatabaseRecord> record = ImportDatabaseRecord(*lines);
    if (!record) {
        ShowWarning(kAttentionCaption, ToQString(record.error()));
        return false;
    }
    m_profile = std::move(record.value().profile);
    m_profile.fileName.clear();
    m_additionalData = record->additionalData;
    m_otherData->setLines(m_additionalData);
    m_datafileLabel->setText("from database");
    showDataPresent();
    m_addndata->show();
    m_otherDataAtMove = true;
    documentSaved(QString());
    return true;
}

void TSpMain::showFileName(const QString& path)
{
    m_datafileLabel->setText(path.isEmpty() ? QStringLiteral("None") : QFileInfo(path).fileName());
}

bool TSpMain::writeDataFile(const QString& path)
{
    if (!readInputs())
        return false;
    const Status written = WriteDataFile(m_profile, ToFsPath(path));
    if (!written) {
        ShowError(kErrorCaption, ToQString(written.error()));
        return false;
    }
    m_profile.fileName = ToFsPath(path).string();
    showFileName(path);
    refreshTable(InputTable::Reactants);
    updateChoices();
    documentSaved(path);
    return true;
}

void TSpMain::savedataClick()
{
    if (!m_dataPresent)
        return;
    m_saveDialog1.fileName
        = m_profile.fileName.empty() ? QString() : QFileInfo(ToQString(m_profile.fileName)).fileName();
    const QString path = m_program->chooseSaveFile(m_saveDialog1);
    if (!path.isEmpty())
        writeDataFile(path);
}

void TSpMain::SaveClick()
{
    saveDocument();
}

bool TSpMain::saveDocument()
{
    if (!m_dataPresent)
        return false;
    if (m_profile.fileName.empty()) {
        savedataClick();
        return !m_program->isModified() && !m_profile.fileName.empty();
    }
    return writeDataFile(ToQString(m_profile.fileName));
}

void TSpMain::saveLines(const std::vector<std::string>& lines)
{
    if (m_results.empty())
        return;
    const QString path = m_program->chooseSaveFile(m_saveDialog2);
    if (path.isEmpty())
        return;
    // A .csv name gets the table as comma-separated values, any other the text table.
    const bool csv = QFileInfo(path).suffix().compare("csv", Qt::CaseInsensitive) == 0;
    const Status written = csv ? WriteTextFileAtomic(ToFsPath(path), ToStdString(ColumnsTextCsv(ToQStringList(lines))))
                               : WriteTextFileAtomic(ToFsPath(path), JoinCrLf(lines));
    if (!written)
        ShowError(kErrorCaption, ToQString(written.error()));
}

void TSpMain::ShowOutputClick()
{
    showNumericalValues(View::Percent);
}

void TSpMain::SaveOutputClick()
{
    saveLines(PercentTable(m_results));
}

} // namespace veltrane::species
