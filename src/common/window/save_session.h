#pragma once
// The saving and printing commands of a main window: "Save Graph", "Save Table",
// "Save all" (as files or as one rich-text document) and "Print" (graph or
// table), with the window's save dialog `sd_2`, its saving mode and the last
// table text. One session per main window; the dialogs are made once and reused.
//
// Every dialog goes through Dialogs() and every message through Messages(), so
// a test answers them and reads what was said. Files are written whole or not
// at all; a failed write shows an error naming the file.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "common/model/result.h"
#include "common/window/document_text.h"
#include "common/window/user_dialogs.h"

class QPainter;
class QPrinter;
class QTableWidget;
class QWidget;

namespace veltrane::window {

class ChartView;
class PrintChoiceDialog;
class SavingNowDialog;
class SavingOptionsDialog;

//! The picture filter of `sd_2` and the other texts the commands set.
inline constexpr const char* kPictureFilter = "Picture files (*.bmp)|*.bmp";
inline constexpr const char* kTextFilter = "Text files (*.txt)|*.txt";
inline constexpr const char* kRtfFilter = "Rich Text Files ( *.rtf)|*.rtf";
inline constexpr const char* kPictureFilterAfterRtf = "Picture files ( *.bmp)|*.bmp";

class SaveSession : public QObject {
    Q_OBJECT
public:
    //! `owner` parents the dialogs; `printChoiceCaption` is the print choice's caption.
    explicit SaveSession(QWidget* owner, const QString& printChoiceCaption = QStringLiteral("Print data"));
    ~SaveSession() override;

    SavingMode mode() const { return m_mode; }
    void setMode(SavingMode mode) { m_mode = mode; }
    //! The text of the most recent table built by a saving command.
    const QString& lastTableText() const { return m_lastTableText; }
    //! The window's save dialog `sd_2`, which the commands reconfigure.
    FileDialogSpec& saveDialog() { return m_sd2; }
    SavingOptionsDialog& options() { return *m_options; }
    SavingNowDialog& savingNow() { return *m_savingNow; }
    PrintChoiceDialog& printChoice() { return *m_printChoice; }

    //! "Save Graph": the saving options, then SaveChartPicture as they say.
    void saveGraph(ChartView& chart);
    //! The chart's picture to a file (through `sd_2`, or `fileDialog` when
    //! given; BMP unless the name ends in .png, .svg or .pdf, which the dialog
    //! also offers) and/or the clipboard, then the box "It was saved" (empty text when
    //! nothing was saved).
    void SaveChartPicture(ChartView& chart, bool toFile, bool toClipboard, FileDialogSpec* fileDialog = nullptr);

    //! "Save Table": in the interactive mode the saving options first; the
    //! text is built (TableText) with the header; in the collect mode it is only kept.
    void saveTable(const QTableWidget& grid, const QString& header);
    void saveTable(const std::vector<QStringList>& rows, const QString& header);
    void SaveTableText(const std::vector<QStringList>& rows, bool toFile, bool toClipboard, const QString& header);

    //! The rich-text document: the table text, then the chart as an embedded
    //! metafile picture, written whole to `fileName`.
    Status SaveDocument(const QString& fileName, const QString& tableText, ChartView& chart);

    //! "Save all" as files: the tab's own "Save Graph" and "Save Table" commands.
    void saveAllAsFiles(const std::function<void()>& saveGraphCommand, const std::function<void()>& saveTableCommand);
    //! "Save all" as one document: a file name, the tab's "Save Table" in the
    //! collect mode, then SaveDocument. `sd_2` is set back to pictures afterwards.
    void saveAllAsDocument(const std::function<void()>& saveTableCommand, ChartView& chart);

    //! The print choice: 0 closed, 1 "Print graph", 2 "Print table".
    int askPrintChoice();
    //! "Print" of a tab: the print choice, then printChart or printTable.
    void print(ChartView* chart, const std::function<void()>& saveTableCommand);
    //! The printer dialog, then the chart across the page width. False when cancelled or failed.
    bool printChart(ChartView& chart);
    //! The printer dialog, then the chart into `pageFraction` of the page
    //! (x, y, width, height as fractions of the page).
    bool printChartInto(ChartView& chart, const QRectF& pageFraction);
    //! The printer dialog, then the tab's table built in the collect mode and printed as text.
    bool printTable(const std::function<void()>& saveTableCommand);
    //! The printer dialog, then `text` (tabs and line ends kept).
    bool printText(const QString& text);

    //! Prints on an already chosen printer (no dialog).
    static bool PrintTextOn(QPrinter& printer, const QString& text);
    static bool PrintChartOn(QPrinter& printer, ChartView& chart, const QRectF& pageFraction);

private:
    QString chooseFile(FileDialogSpec* dialog = nullptr);

    QWidget* m_owner;
    SavingMode m_mode = SavingMode::Interactive;
    QString m_lastTableText;
    FileDialogSpec m_sd2;
    SavingOptionsDialog* m_options;
    SavingNowDialog* m_savingNow;
    PrintChoiceDialog* m_printChoice;
};

//! The chart's picture as the saving commands take it (the chart's own size).
QImage ChartPicture(ChartView& chart);

} // namespace veltrane::window
