/*
 * Runs the save and print commands for a window's chart and table, asking through Dialogs() and
 * reporting in message boxes. The commands share one file dialog setup, m_sd2, which is switched
 * for tables and documents and then put back to pictures. Document and table printout get the
 * table by running the window's own save-table command in Collect mode, where it neither asks nor
 * writes but leaves its text in m_lastTableText. The command passed in must therefore end in
 * saveTable or SaveTableText of this same session.
 */
#include "common/window/save_session.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextOption>

#include "common/model/text_file.h"
#include "common/window/chart_view.h"
#include "common/window/emf_writer.h"
#include "common/window/messages.h"
#include "common/window/picture_files.h"
#include "common/window/save_dialogs.h"
#include "common/window/string_grid.h"

namespace veltrane::window {

QImage ChartPicture(ChartView& chart)
{
    return chart.toImage();
}

SaveSession::SaveSession(QWidget* owner, const QString& printChoiceCaption)
    : QObject(owner)
    , m_owner(owner)
    , m_sd2 { QStringLiteral("Enter file name..."), QString::fromLatin1(kPictureFilter), QStringLiteral("bmp"), {} }
    , m_options(new SavingOptionsDialog(owner))
    , m_savingNow(new SavingNowDialog(owner))
    , m_printChoice(new PrintChoiceDialog(printChoiceCaption, owner))
{
}

// With an owner the dialogs are its children and are deleted along with it; without one they have
// no parent and must be deleted here.
SaveSession::~SaveSession()
{
    if (!m_owner) {
        delete m_options;
        delete m_savingNow;
        delete m_printChoice;
    }
}

// A null dialog means the shared m_sd2. An empty result means no file was chosen, and the name
// remembered in the setup is then not replaced.
QString SaveSession::chooseFile(FileDialogSpec* dialog)
{
    FileDialogSpec& spec = dialog ? *dialog : m_sd2;
    const QString name = Dialogs().saveFileName(m_owner, spec);
    if (!name.isEmpty())
        spec.fileName = name;
    return name;
}

void SaveSession::saveGraph(ChartView& chart)
{
    if (!Dialogs().runSavingOptions(*m_options))
        return;
    SaveChartPicture(chart, m_options->toFile(), m_options->toClipboard());
}

void SaveSession::SaveChartPicture(ChartView& chart, bool toFile, bool toClipboard, FileDialogSpec* fileDialog)
{
    // Taken before the file dialog opens, so the clipboard gets the chart as it looked when the
    // command began.
    const QImage picture = ChartPicture(chart);
    QString text;
    bool fileSaved = false;
    if (toFile) {
        const QString name = SaveChartFile(m_owner, chart, fileDialog ? *fileDialog : m_sd2);
        if (!name.isEmpty()) {
            text = QStringLiteral("Graph was saved in ") + name;
            fileSaved = true;
        }
    }
    if (toClipboard) {
        QApplication::clipboard()->setImage(picture);
        text = fileSaved ? text + QStringLiteral("\r\n") + QStringLiteral("and in Clipboard")
                         : QStringLiteral("Graph was saved in Clipboard");
    }
    ShowInformation(QStringLiteral("It was saved"), text);
}

void SaveSession::saveTable(const QTableWidget& grid, const QString& header)
{
    saveTable(GridCells(grid), header);
}

// Borrows the options dialog and m_sd2 for text files and gives both back their graph settings at
// the end, also after a cancel, because graph saving falls back on the same m_sd2.
void SaveSession::saveTable(const std::vector<QStringList>& rows, const QString& header)
{
    m_options->setQuestion(QStringLiteral("Where would you like to save data?"));
    m_sd2.defaultSuffix = QStringLiteral("txt");
    m_sd2.filter = QString::fromLatin1(kTextFilter);
    // Outside Interactive mode run stays true, so the text is still built although nobody was
    // asked.
    bool run = true;
    if (m_mode == SavingMode::Interactive)
        run = Dialogs().runSavingOptions(*m_options);
    if (run)
        SaveTableText(rows, m_options->toFile(), m_options->toClipboard(), header);
    m_options->setQuestion(QStringLiteral("Where would you like to save graphic?"));
    m_sd2.defaultSuffix = QStringLiteral("bmp");
    m_sd2.filter = QString::fromLatin1(kPictureFilter);
}

void SaveSession::SaveTableText(
    const std::vector<QStringList>& rows, bool toFile, bool toClipboard, const QString& header)
{
    const QString text = TableText(header, rows, m_mode);
    // Stored before the mode is checked, since in Collect mode this member is the only result.
    m_lastTableText = text;
    if (m_mode == SavingMode::Collect)
        return;
    QString message;
    bool fileSaved = false;
    if (toFile) {
        const QString name = chooseFile();
        if (!name.isEmpty() && WriteWholeFile(name, text.toUtf8())) {
            message = QStringLiteral("Data was saved in ") + name;
            fileSaved = true;
        }
    }
    if (toClipboard) {
        QApplication::clipboard()->setText(text);
        message = fileSaved ? message + QStringLiteral("\r\nand in clipboard.")
                            : QStringLiteral("Data was saved in clipboard.");
    }
    ShowInformation(QStringLiteral("It was saved..."), message);
}

Status SaveSession::SaveDocument(const QString& fileName, const QString& tableText, ChartView& chart)
{
    m_savingNow->show();
    // Lets the notice paint itself before the work below blocks the event loop; user input is held
    // back so that no click can start another command in between.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The chart's drawing surface without its one-pixel frame.
    const QImage whole = ChartPicture(chart);
    const QImage picture = whole.copy(1, 1, std::max(whole.width() - 2, 1), std::max(whole.height() - 3, 1));
    const QByteArray rtf = DocumentWithPicture(tableText, EmfFromImage(picture));
    const Status written = WriteTextFileAtomic(
        fileName.toStdString(), std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())));
    m_savingNow->hide();
    if (!written)
        ShowError(QStringLiteral("Error:"), QString::fromStdString(written.error()));
    return written;
}

void SaveSession::saveAllAsFiles(
    const std::function<void()>& saveGraphCommand, const std::function<void()>& saveTableCommand)
{
    saveGraphCommand();
    saveTableCommand();
    m_sd2.fileName.clear();
    m_sd2.filter = QString::fromLatin1(kPictureFilterAfterRtf);
    m_sd2.defaultSuffix = QStringLiteral("bmp");
}

void SaveSession::saveAllAsDocument(const std::function<void()>& saveTableCommand, ChartView& chart)
{
    m_sd2.filter = QString::fromLatin1(kRtfFilter);
    m_sd2.fileName.clear();
    m_sd2.defaultSuffix = QStringLiteral("rtf");
    // The name is asked first, so a cancel leaves the table command unrun. Asking later would also
    // meet the picture filter that saveTable puts back into m_sd2.
    const QString name = chooseFile();
    if (!name.isEmpty()) {
        m_mode = SavingMode::Collect;
        saveTableCommand();
        m_mode = SavingMode::Interactive;
        (void)SaveDocument(name, m_lastTableText, chart);
    }
    m_sd2.fileName.clear();
    m_sd2.filter = QString::fromLatin1(kPictureFilterAfterRtf);
    m_sd2.defaultSuffix = QStringLiteral("bmp");
}

int SaveSession::askPrintChoice()
{
    return Dialogs().runPrintChoice(*m_printChoice);
}

void SaveSession::print(ChartView* chart, const std::function<void()>& saveTableCommand)
{
    // An answer other than 1 or 2 prints nothing, and neither does a null chart or an empty
    // command.
    const int tag = askPrintChoice();
    if (tag == 1 && chart)
        printChart(*chart);
    else if (tag == 2 && saveTableCommand)
        printTable(saveTableCommand);
}

bool SaveSession::printChart(ChartView& chart)
{
    return printChartInto(chart, QRectF(0, 0, 1, 1));
}

bool SaveSession::printChartInto(ChartView& chart, const QRectF& pageFraction)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!Dialogs().runPrintDialog(m_owner, printer))
        return false;
    return PrintChartOn(printer, chart, pageFraction);
}

bool SaveSession::printTable(const std::function<void()>& saveTableCommand)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!Dialogs().runPrintDialog(m_owner, printer))
        return false;
    // The mode changes only after the print dialog was accepted, and the earlier mode returns
    // before printing starts, so later table saves ask the user again as before.
    const SavingMode before = m_mode;
    m_mode = SavingMode::Collect;
    saveTableCommand();
    m_mode = before;
    return PrintTextOn(printer, m_lastTableText);
}

bool SaveSession::printText(const QString& text)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!Dialogs().runPrintDialog(m_owner, printer))
        return false;
    return PrintTextOn(printer, text);
}

namespace {

void printFailed(const QPrinter& printer)
{
    // An output file name is set when the printer writes to a file; the message then names that
    // file, otherwise the printer.
    const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    ShowError(QStringLiteral("Error:"), QStringLiteral("Printing on ") + where + QStringLiteral(" failed."));
}

} // namespace

bool SaveSession::PrintTextOn(QPrinter& printer, const QString& text)
{
    QTextDocument document;
    QFont font(QStringLiteral("Arial"), 10);
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    // Tab stops lie 12 widths of "x" apart, so short fields line up in columns; a longer field
    // moves on to the next stop.
    option.setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QLatin1Char('x')) * 12);
    document.setDefaultTextOption(option);
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    document.setPlainText(plain);
    // QTextDocument::print returns nothing, so a painter is opened on the printer first to notice
    // and report a failure.
    QPainter probe;
    if (!probe.begin(&printer)) {
        printFailed(printer);
        return false;
    }
    probe.end();
    document.print(&printer);
    return true;
}

bool SaveSession::PrintChartOn(QPrinter& printer, ChartView& chart, const QRectF& pageFraction)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        printFailed(printer);
        return false;
    }
    // The painter's origin is already the corner of the printable area, so only the width and
    // height of page are used. On a page of 6000 by 4000 pixels the fraction (0, 0.5, 1, 0.5)
    // gives a target at (0, 2000), 6000 wide and 2000 high: the lower half.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF target(page.width() * pageFraction.x(), page.height() * pageFraction.y(),
        page.width() * pageFraction.width(), page.height() * pageFraction.height());
    chart.renderInto(painter, target);
    painter.end();
    return true;
}

} // namespace veltrane::window
