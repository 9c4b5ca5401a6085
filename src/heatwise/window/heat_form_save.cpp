// Saving and printing of THeatForm: the statistics text, the prediction table
// text with its comment, the rich-text documents with the charts embedded as
// metafile pictures, the chart pictures and the printed pages.

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QTabWidget>
#include <QTextEdit>

#include "common/window/chart_view.h"
#include "common/window/document_text.h"
#include "common/window/emf_writer.h"
#include "common/window/messages.h"
#include "common/window/picture_files.h"
#include "common/window/save_dialogs.h"
#include "common/window/save_session.h"
#include "common/window/user_dialogs.h"
#include "common/window/widgets.h"
#include "heatwise/model/report_texts.h"
#include "heatwise/window/heat_form.h"
#include "heatwise/window/parameter_field.h"

namespace veltrane::heatwise {

using namespace veltrane::window;

namespace {

Timestamp Now()
{
    // The clock is read once, so the date and the time belong together even at midnight. The
    // fields are filled by position: hour, minute, second, day, month, year.
    const QDateTime now = QDateTime::currentDateTime();
    return { now.time().hour(), now.time().minute(), now.time().second(), now.date().day(), now.date().month(),
        now.date().year() };
}

const char* const kRtfFilter = "Rich Text Format Files (*.rtf)|*.rtf";
const char* const kGraphFilter = "Picture File file (*.bmp)|*.bmp";

// The default "Input the comment" dialog.
std::optional<CommentAnswer> AskComment(QWidget* parent, const QString& caption)
{
    // The dialog lives on the stack and owns its child widgets, which is why nothing created with
    // new is deleted here.
    QDialog dialog(parent);
    dialog.setObjectName("CommentDialog");
    dialog.setWindowTitle(caption);
    auto* form = new QFormLayout(&dialog);
    auto* title = MakeLineEdit("ed_title", {}, &dialog);
    auto* sources = MakeLineEdit("ed_sources", {}, &dialog);
    title->setMinimumWidth(320);
    form->addRow("The title of file", title);
    form->addRow("Input the sources of data", sources);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Cancel returns no value, which the caller takes as giving up the save. OK with both lines
    // empty is a valid answer with empty texts.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return CommentAnswer { title->text(), sources->text() };
}

// The rich-text document of `text` in Times New Roman 12 pt with each
// placeholder replaced by the picture of its chart.
QByteArray DocumentWithCharts(const QString& text, const std::vector<std::pair<const char*, ChartView*>>& charts)
{
    QByteArray rtf = RichTextDocument(text);
    // Font and size are changed by replacing bytes in the finished RTF, so both patterns must
    // match what RichTextDocument writes; without a match the text would keep its old look. RTF
    // counts sizes in half points, so fs24 is 12 pt.
    rtf.replace("\\fswiss\\fcharset0 Arial;", "\\froman\\fcharset0 Times New Roman;");
    rtf.replace("\\f0\\fs20 ", "\\f0\\fs24 ");
    for (const auto& [placeholder, chart] : charts) {
        const QImage whole = ChartPicture(*chart);
        // One pixel is cut off at each side, so a picture of 400 by 300 becomes 398 by 298. The
        // lower limit of 1 keeps the size valid for a tiny chart.
        const QImage picture = whole.copy(1, 1, std::max(whole.width() - 2, 1), std::max(whole.height() - 2, 1));
        // Only the first occurrence is replaced, and a placeholder that is not in the text is
        // skipped. The names consist of plain letters and digits, which need no escaping in RTF
        // and can be found again after the conversion.
        const qsizetype at = rtf.indexOf(placeholder);
        if (at >= 0)
            rtf.replace(at, static_cast<qsizetype>(qstrlen(placeholder)), PictureGroup(EmfFromImage(picture)));
    }
    return rtf;
}

} // namespace

QString THeatForm::statisticsText(bool forPrinter)
{
    QString text = ToQString(StatisticsText(m_calc.results, model(), weighting(), Now()));
    if (forPrinter) {
        // The leading comment lines of the data text (among its first 11 lines).
        const QStringList lines = m_reFile->toPlainText().split('\n');
        QString comments;
        for (int i = 0; i < std::min<int>(11, static_cast<int>(lines.size())); ++i) {
            if (!lines[i].contains('<'))
                break;
            comments += lines[i] + "\r\n";
        }
        text = comments + text;
    }
    return text;
}

QString THeatForm::predictionTableText(const CommentAnswer& comment)
{
    // The numbers come from the stored prediction, not from the table on the screen. Print1Click
    // passes an empty comment, BitBtn10Click the one the user typed.
    return ToQString(PredictionTableText(
        m_prediction, m_tempUnits->checkedId() == 1, ToStdString(comment.title), ToStdString(comment.sources), Now()));
}

QString THeatForm::predictionDocumentText()
{
    // A blank box is written as a dash so that the columns stay filled; any other text is written
    // as it was typed.
    auto shown = [](QLineEdit* e) { return e->text().trimmed().isEmpty() ? QString("-") : e->text(); };
    // The rows must follow the order of m_values and m_sigmas, since one index runs through all
    // three. Another parameter would need another row here.
    static const char* const names[6][2] = { { "lgK298", "SigmaLgK298" }, { "DeltaH, kJ/mole", "SigmaDeltaH, kJ/mole" },
        { "DeltaS, J/mole*K", "SigmaDeltaS, J/mole*K" }, { "DeltaCp, J/mole*K", "SigmaDeltaCp, J/mole*K" },
        { "dDeltaCp/dT, J/mole*K2", "Sigma(dDeltaCp/dT), J/mole*K2" },
        { "d2DeltaCp/dT2, J/mole*K2", "Sigma(d2DeltaCp/dT2), J/mole*K3" } };
    QString text = "Known thermodynamic parameters and their uncertainties\r\n";
    for (std::size_t i = 0; i < m_values.size(); ++i)
        text += QString(names[i][0]) + "\t" + shown(m_values[i]) + "\t\t" + names[i][1] + "\t" + shown(m_sigmas[i])
            + "\r\n";
    // This line only marks the place of the chart; BitBtn15Click has it replaced by the picture of
    // m_chart2.
    text += "\r\nemfContainer1\r\nPredicted equilibrium constants\r\n";
    text += QString::fromUtf8("T,°K") + "\tlgK\tSigmaLgK\tSigmalgKmin\tSigmaLgKmax\r\n";
    for (const PredictionRow& r : m_prediction.rows)
        text += ToQString(r.temperature) + "\t" + ToQString(r.lgKText) + "\t" + ToQString(r.sigmaText) + "\t"
            + ToQString(r.minText) + "\t" + ToQString(r.maxText) + "\t\r\n";
    return text;
}

void THeatForm::BitBtn6Click()
{
    SavingOptionsDialog dialog(this);
    dialog.setWindowTitle("Save the results");
    dialog.setQuestion("Where would you like to save the statistics?");
    const auto boxes = dialog.findChildren<QCheckBox*>();
    // The boxes are told apart only by their order among the children of the dialog, so they are
    // renamed only if there are exactly two.
    if (boxes.size() == 2) {
        boxes[0]->setText("Save in file ");
        boxes[1]->setText("Save in Clipboard");
    }
    dialog.setChoices(true, true);
    if (!Dialogs().runSavingOptions(dialog))
        return;
    const bool toFile = dialog.toFile(), toClipboard = dialog.toClipboard();
    // The text is built once, so the file and the clipboard get the same time stamp.
    const QString text = statisticsText(false);
    if (toClipboard)
        QApplication::clipboard()->setText(text);
    QString fileName;
    if (toFile) {
        fileName = Dialogs().saveFileName(this, { "Save the statistics", "Text file (*.txt)|*.txt", "txt", {} });
        // An empty name means that the file dialog was cancelled, and nothing is written. After a
        // failed write the method ends without the success message, but the clipboard has already
        // been filled.
        if (!fileName.isEmpty() && !WriteWholeFile(fileName, text.toUtf8()))
            return;
    }
    QString message = "The statistics was saved ";
    if (!fileName.isEmpty())
        message += "in file " + fileName;
    message += "\r\n";
    if (toFile && toClipboard)
        message += "and ";
    if (toClipboard)
        message += "Clipboard.";
    ShowApplicationMessage("The statistics was saved", message);
}

void THeatForm::BitBtn10Click()
{
    const QString caption = "Input the comment on the PredictTable.txt - file";
    // If m_askComment is set, it answers in place of the dialog. The comment is asked for before
    // the file name, and cancelling either one leaves both file and clipboard untouched.
    const auto comment = m_askComment ? m_askComment(caption) : AskComment(this, caption);
    if (!comment)
        return;
    const QString name
        = Dialogs().saveFileName(this, { "Save table", "Text file (*.txt)|*.txt", "txt", "PredictTable.txt" });
    if (name.isEmpty())
        return;
    const QString text = predictionTableText(*comment);
    // The clipboard is filled only after the file has been written, because the message that
    // follows reports both.
    if (!WriteWholeFile(name, text.toUtf8()))
        return;
    QApplication::clipboard()->setText(text);
    ShowApplicationMessage(
        "Data were saved successfully.", "Table saved in PredictTable.txt - file\r\n             and on Clipboard.");
}

void THeatForm::SaveAllBtnClick()
{
    const QString name = Dialogs().saveFileName(this, { "Save all statistics and graphs", kRtfFilter, "rtf", {} });
    if (name.isEmpty())
        return;
    const QString statistics = statisticsText(false);
    // The clipboard gets the plain statistics before the document is made, so they are there even
    // if writing the file fails.
    QApplication::clipboard()->setText(statistics);
    // The wait dialog belongs to the save session and is shared with BitBtn15Click, so it is
    // hidden after use and not destroyed.
    SavingNowDialog& wait = m_program.saving().savingNow();
    wait.setWindowTitle("Creation the RTF - file");
    wait.show();
    // Making the pictures blocks the event loop, so the dialog has to be painted first. User input
    // is held back meanwhile, so a click cannot start another save in the middle of this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The two placeholders are appended here, not in statisticsText, so the clipboard text and the
    // plain text file stay free of them.
    const QByteArray rtf = DocumentWithCharts(statistics + "\r\nemfContainer1\r\nemfContainer2\r\n",
        { { "emfContainer1", m_lgKChart }, { "emfContainer2", m_statisticsChart } });
    const bool written = WriteWholeFile(name, rtf);
    // The wait dialog is hidden whether or not the write succeeded, and before the message
    // appears.
    wait.hide();
    if (written)
        ShowApplicationMessage("It was saved", "All information saved in \r\n" + name);
}

void THeatForm::BitBtn15Click()
{
    const QString name = Dialogs().saveFileName(this, { "Save all statistics and graphs", kRtfFilter, "rtf", {} });
    if (name.isEmpty())
        return;
    SavingNowDialog& wait = m_program.saving().savingNow();
    wait.setWindowTitle("Creation the RTF - file");
    wait.show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The steps are those of SaveAllBtnClick, but the placeholder is already part of the text and
    // the clipboard is not touched.
    const QByteArray rtf = DocumentWithCharts(predictionDocumentText(), { { "emfContainer1", m_chart2 } });
    const bool written = WriteWholeFile(name, rtf);
    wait.hide();
    if (written)
        ShowApplicationMessage("It was saved", "The all information was saved in \r\n" + name);
}

void THeatForm::BitBtn5Click()
{
    // The handlers for the three charts use the same dialog settings and differ only in the chart
    // they pass, so a change to the file formats belongs in all of them.
    FileDialogSpec spec { "Open a file to save data", WithPictureFormats(kGraphFilter), "bmp", {} };
    m_program.saving().SaveChartPicture(*m_lgKChart, true, true, &spec);
}

void THeatForm::BitBtn8Click()
{
    FileDialogSpec spec { "Open a file to save data", WithPictureFormats(kGraphFilter), "bmp", {} };
    m_program.saving().SaveChartPicture(*m_statisticsChart, true, true, &spec);
}

void THeatForm::BitBtn12Click()
{
    FileDialogSpec spec { "Open a file to save data", WithPictureFormats(kGraphFilter), "bmp", {} };
    m_program.saving().SaveChartPicture(*m_chart2, true, true, &spec);
}

void THeatForm::Print1Click()
{
    SaveSession& saving = m_program.saving();
    // 0 means cancelled and 2 means text; any other answer prints the charts. Which text or charts
    // are printed depends on the page now shown.
    const int choice = saving.askPrintChoice();
    if (choice == 0)
        return;
    if (fitPageShown()) {
        if (choice == 2) {
            saving.printText(statisticsText(true));
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        // Cancelling must be handled before the titles are set, because the lines that remove them
        // again are not reached from here.
        if (!Dialogs().runPrintDialog(this, printer))
            return;
        // For the printout the charts carry titles; they are taken off again afterwards.
        m_lgKChart->setTitle(m_label13->text());
        m_lgKChart->setAxisTitles(m_label271->text(), "lg K");
        m_statisticsChart->setAxisTitles(m_label272->text(), "Delta LgK");
        QPainter painter;
        if (painter.begin(&printer)) {
            // The printable area is taken in device pixels at the printer's resolution, the unit
            // in which the charts are placed below.
            const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
            double y = 0;
            // The charts are stacked at the left, each half a page wide and with its proportions
            // on the screen. With a page 4000 pixels wide, a chart of 600 by 300 becomes 2000 by
            // 1000 and the next one starts at y = 1000. The limit of 1 avoids a division by zero.
            for (ChartView* chart : { m_lgKChart, m_statisticsChart }) {
                const double width = page.width() / 2;
                const double height = width * chart->height() / std::max(1, chart->width());
                chart->renderInto(painter, QRectF(0, y, width, height));
                y += height;
            }
            painter.end();
        } else {
            ShowError("Error:", "Printing failed.");
        }
        // The titles are reset after both branches, so the screen looks as before even when
        // printing failed. A title added for the printout needs its counterpart here.
        m_lgKChart->setTitle({});
        m_lgKChart->setAxisTitles({}, "lg K");
        m_statisticsChart->setAxisTitles({}, QString::fromUtf8("Δ lg K"));
        return;
    }
    if (choice == 2) {
        saving.printText(predictionTableText({}));
        return;
    }
    // The X title is set only for the printout and cleared right after it; the Y title is the same
    // in both calls.
    m_chart2->setAxisTitles(m_label232->text(), "lg K");
    saving.printChart(*m_chart2);
    m_chart2->setAxisTitles({}, "lg K");
}

} // namespace veltrane::heatwise
