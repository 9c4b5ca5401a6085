#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

#include "qt_print.h"

#include "common/window/chart_view.h"
#include "common/window/document_text.h"
#include "common/window/emf_writer.h"
#include "common/window/messages.h"
#include "common/window/picture_files.h"
#include "common/window/save_dialogs.h"
#include "common/window/save_session.h"
#include "common/window/string_grid.h"

namespace veltrane::window {
namespace {

QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint32 u32At(const QByteArray& b, int offset)
{
    return qFromLittleEndian<quint32>(b.constData() + offset);
}

// What the picture groups of a rich-text document declare, in order.
struct DeclaredPicture {
    QByteArray size; // "\\picw…\\pich…\\picwgoal…\\pichgoal…"
    QByteArray uid;
    qint64 tag = 0;
    QByteArray emf;
};

std::vector<DeclaredPicture> PicturesOf(const QByteArray& rtf)
{
    static const QRegularExpression group(
        QString::fromLatin1(R"(\{\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0\\piccropb0)"
                            R"((\\picw\d+\\pich\d+\\picwgoal\d+\\pichgoal\d+)\\emfblip\\bliptag(-?\d+))"
                            R"(\{\\\*\\blipuid ([0-9a-f]{32})\}([0-9a-f]*)\})"));
    std::vector<DeclaredPicture> out;
    const QString text = QString::fromLatin1(rtf);
    for (auto it = group.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.push_back({ m.captured(1).toLatin1(), m.captured(3).toLatin1(), m.captured(2).toLongLong(),
            QByteArray::fromHex(m.captured(4).toLatin1()) });
    }
    return out;
}

// The size a picture of `pixels` declares: 0.01 mm and twips at 96 pixels per inch.
QByteArray DeclaredSize(QSize pixels)
{
    const auto mm100 = [](int px) { return QByteArray::number(std::lround(px * 2540.0 / 96)); };
    return "\\picw" + mm100(pixels.width()) + "\\pich" + mm100(pixels.height()) + "\\picwgoal"
        + QByteArray::number(pixels.width() * 15) + "\\pichgoal" + QByteArray::number(pixels.height() * 15);
}

// The id of a picture: the MD5 digest of its metafile, and its first four bytes as a signed number.
void ExpectIdOf(const DeclaredPicture& picture)
{
    const QByteArray digest = QCryptographicHash::hash(picture.emf, QCryptographicHash::Md5);
    EXPECT_EQ(picture.uid, digest.toHex());
    EXPECT_EQ(picture.tag, static_cast<qint32>(picture.uid.left(8).toUInt(nullptr, 16)));
}

class Saving : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_chart.resize(420, 300);
        QLineSeries* s = m_chart.addLine("O2", Qt::blue);
        for (int i = 0; i <= 10; ++i)
            s->append(i, i * i);
        m_chart.setAxisTitles("t, °C", "[O2]");
        m_chart.rescale();
        m_grid = MakeStringGrid("sg_11", GridShape { 3, 2, 0, 0, 64, false });
        SetRow(*m_grid, 0, { "0.00", "1", "2" });
        SetRow(*m_grid, 1, { "2.50", "3", "4" });
    }
    void TearDown() override { delete m_grid; }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    MessageRecorder m_messages;
    ScriptedDialogs m_dialogs { m_dir.path() };
    QWidget m_owner;
    SaveSession m_session { &m_owner, "Form3" };
    ChartView m_chart { "Chart1" };
    QTableWidget* m_grid = nullptr;
};

TEST(TableLayout, BothModesByteForByte)
{
    const std::vector<QStringList> rows { { "0.00", "1", "2" }, { "2.50", "3", "4" } };
    const QString header = HeaderText({ "Title", "File was created: 9:5:3 7.3.2024" }, SavingMode::Interactive);
    EXPECT_EQ(TableText(header, rows, SavingMode::Interactive),
        "Title\r\nFile was created: 9:5:3 7.3.2024\r\n0.00\t1\t2\t\r\n2.50\t3\t4\t\r\n");
    const QString collected = HeaderText({ "Title", "File was created: 9:5:3 7.3.2024" }, SavingMode::Collect);
    EXPECT_EQ(TableText(collected, rows, SavingMode::Collect),
        "Title\r\n\t\tFile was created: 9:5:3 7.3.2024\r\n\t\t0.00\t1\t2\t\r\n\t\t2.50\t3\t4\t\r\n\t\t");
    EXPECT_EQ(FileTimeStamp(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3))), "9:5:3 7.3.2024");
}

TEST_F(Saving, SaveTableToFileAndClipboard)
{
    m_dialogs.setSavingOptions(true, true);
    m_dialogs.queueFileName("table"); // the default extension is added
    m_session.saveTable(*m_grid, "Pure water\r\nFile was created: 1:2:3 4.5.2026");
    const QString expected = "Pure water\r\nFile was created: 1:2:3 4.5.2026\r\n0.00\t1\t2\t\r\n2.50\t3\t4\t\r\n";
    EXPECT_EQ(readAll(path("table.txt")), expected.toUtf8());
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    EXPECT_EQ(m_session.lastTableText(), expected);
    ASSERT_EQ(m_dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(m_dialogs.fileDialogs()[0].filter, "Text files (*.txt)|*.txt");
    EXPECT_EQ(m_dialogs.fileDialogs()[0].defaultSuffix, "txt");
    EXPECT_EQ(m_messages.last(),
        (BoxMessage { MessageIcon::Information, "It was saved...",
            "Data was saved in " + path("table.txt") + "\r\nand in clipboard.", false }));
    // afterwards the dialogs are set back for pictures
    EXPECT_EQ(m_session.options().question(), "Where would you like to save graphic?");
    EXPECT_EQ(m_session.saveDialog().defaultSuffix, "bmp");
    EXPECT_EQ(m_session.saveDialog().filter, "Picture files (*.bmp)|*.bmp");
}

TEST_F(Saving, SaveTableClipboardOnlyAsksNoFile)
{
    m_dialogs.setSavingOptions(false, true);
    m_session.saveTable(*m_grid, "H");
    EXPECT_TRUE(m_dialogs.fileDialogs().empty());
    EXPECT_EQ(m_messages.last().text, "Data was saved in clipboard.");
}

TEST_F(Saving, CollectModeOnlyKeepsTheText)
{
    m_session.setMode(SavingMode::Collect);
    m_session.saveTable(*m_grid, "H");
    EXPECT_EQ(m_session.lastTableText(), "H\r\n\t\t0.00\t1\t2\t\r\n\t\t2.50\t3\t4\t\r\n\t\t");
    EXPECT_EQ(m_dialogs.savingOptionsShown(), 0);
    EXPECT_TRUE(m_messages.messages().empty());
}

TEST_F(Saving, CancelledFileDialogStillEndsWithTheBox)
{
    m_dialogs.setSavingOptions(true, false);
    m_dialogs.queueFileName("");
    m_session.saveTable(*m_grid, "H");
    EXPECT_EQ(m_messages.last(), (BoxMessage { MessageIcon::Information, "It was saved...", "", false }));
    m_dialogs.queueFileName("");
    m_session.SaveChartPicture(m_chart, true, true, &m_session.options().saveDialog());
    EXPECT_EQ(m_dialogs.fileDialogs().back().title, "Saving graphic...");
    EXPECT_EQ(m_messages.last().text, "Graph was saved in Clipboard");
}

// A chart saved under each picture format the dialog offers: the file opens as that format.
TEST_F(Saving, GraphSavesAsPngSvgAndPdfByTheNameChosen)
{
    for (const char* name : { "graph.png", "graph.svg", "graph.pdf", "graph" }) {
        SCOPED_TRACE(name);
        m_dialogs.queueFileName(name);
        m_session.SaveChartPicture(m_chart, true, false);
        EXPECT_EQ(m_dialogs.fileDialogs().back().filter,
            "Picture files (*.bmp)|*.bmp|PNG pictures (*.png)|*.png|SVG drawings (*.svg)|*.svg|"
            "PDF documents (*.pdf)|*.pdf");
    }
    EXPECT_EQ(m_session.saveDialog().filter, "Picture files (*.bmp)|*.bmp");

    const QImage png(path("graph.png"), "PNG");
    EXPECT_EQ(png.size(), m_chart.size());
    QSvgRenderer svg(path("graph.svg"));
    EXPECT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), m_chart.size()));
    const QByteArray pdf = readAll(path("graph.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 420.000000 300.000000]")) << "one point per pixel of the chart:\n"
                                                                       << pdf.left(1500).toStdString();
    // Without an extension the dialog's default, BMP, is written.
    EXPECT_EQ(QImage(path("graph.bmp"), "BMP").size(), m_chart.size());
}

TEST(PictureFormats, ChosenByTheExtension)
{
    const std::pair<const char*, PictureFormat> cases[]
        = { { "a.png", PictureFormat::Png }, { "a.SVG", PictureFormat::Svg }, { "dir.pdf/a.pdf", PictureFormat::Pdf },
              { "a.bmp", PictureFormat::Bmp }, { "a", PictureFormat::Bmp }, { "a.txt", PictureFormat::Bmp } };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(PictureFormatOf(name), format) << name;
}

TEST_F(Saving, ClosedOptionsSaveNothing)
{
    m_dialogs.setSavingOptions(true, true, false);
    m_session.saveGraph(m_chart);
    m_session.saveTable(*m_grid, "H");
    EXPECT_TRUE(m_messages.messages().empty());
    EXPECT_TRUE(m_dialogs.fileDialogs().empty());
}

TEST_F(Saving, SaveGraphAsBitmapAndWithNothingChosen)
{
    m_dialogs.setSavingOptions(true, true);
    m_dialogs.queueFileName("graph.bmp");
    m_session.saveGraph(m_chart);
    QImage saved(path("graph.bmp"));
    EXPECT_EQ(saved.size(), m_chart.size());
    EXPECT_EQ(m_messages.last().caption, "It was saved");
    EXPECT_EQ(m_messages.last().text, "Graph was saved in " + path("graph.bmp") + "\r\nand in Clipboard");
    EXPECT_EQ(QApplication::clipboard()->image().size(), m_chart.size());

    m_dialogs.setSavingOptions(false, false);
    m_session.saveGraph(m_chart);
    EXPECT_EQ(m_messages.last(), (BoxMessage { MessageIcon::Information, "It was saved", "", false }));
}

TEST_F(Saving, FailedWriteNamesTheFileAndKeepsTheOldOne)
{
    QFile old(path("keep.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    m_dialogs.setSavingOptions(true, false);
    m_dialogs.queueFileName(path("missing/folder/table.txt"));
    m_session.saveTable(*m_grid, "H");
    ASSERT_GE(m_messages.messages().size(), 2u);
    EXPECT_EQ(m_messages.messages()[0].icon, MessageIcon::Error);
    EXPECT_TRUE(m_messages.messages()[0].text.contains("missing/folder/table.txt"));
    EXPECT_EQ(m_messages.last().text, ""); // nothing was saved
    EXPECT_EQ(readAll(path("keep.txt")), "old");
}

TEST(EmfWriter, HeaderPictureAndEndRecords)
{
    QImage image(37, 20, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixel(0, 0, qRgb(255, 0, 0)); // top-left, stored in the last row
    const QByteArray emf = EmfFromImage(image);
    ASSERT_GE(emf.size(), 108);
    EXPECT_EQ(u32At(emf, 0), kEmrHeader);
    EXPECT_EQ(u32At(emf, 4), 108u);
    EXPECT_EQ(u32At(emf, 8 + 8), 36u); // bounds right, inclusive
    EXPECT_EQ(u32At(emf, 8 + 12), 19u); // bounds bottom
    EXPECT_EQ(u32At(emf, 40), kEmfSignature);
    EXPECT_EQ(u32At(emf, 44), 0x10000u);
    EXPECT_EQ(u32At(emf, 48), static_cast<quint32>(emf.size()));
    EXPECT_EQ(u32At(emf, 52), 3u);
    const int stretch = 108;
    EXPECT_EQ(u32At(emf, stretch), kEmrStretchDiBits);
    const quint32 stride = (37 * 3 + 3) & ~3u;
    EXPECT_EQ(u32At(emf, stretch + 4), 80u + 40u + stride * 20u);
    EXPECT_EQ(u32At(emf, stretch + 80), 40u); // bitmap header size
    EXPECT_EQ(u32At(emf, stretch + 84), 37u); // width
    EXPECT_EQ(u32At(emf, stretch + 88), 20u); // height, bottom-up
    const int bits = stretch + 120;
    EXPECT_EQ(static_cast<uchar>(emf[bits]), 30); // bottom-left pixel: blue first
    EXPECT_EQ(static_cast<uchar>(emf[bits + 19 * static_cast<int>(stride) + 2]), 255); // top-left red
    const int eof = emf.size() - 20;
    EXPECT_EQ(u32At(emf, eof), kEmrEof);
    EXPECT_EQ(u32At(emf, eof + 16), 20u);
    EXPECT_TRUE(EmfFromImage(QImage()).isEmpty());
}

TEST_F(Saving, SaveAllAsDocumentEmbedsAMetafile)
{
    m_dialogs.queueFileName("report"); // .rtf added
    auto tableCommand = [&] { m_session.saveTable(*m_grid, "Pure water"); };
    m_session.saveAllAsDocument(tableCommand, m_chart);
    ASSERT_EQ(m_dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(m_dialogs.fileDialogs()[0].filter, "Rich Text Files ( *.rtf)|*.rtf");
    EXPECT_EQ(m_dialogs.fileDialogs()[0].defaultSuffix, "rtf");
    EXPECT_EQ(m_session.mode(), SavingMode::Interactive);
    EXPECT_EQ(m_session.saveDialog().defaultSuffix, "bmp"); // the next "Save Graph" proposes bmp
    EXPECT_EQ(m_session.saveDialog().filter, "Picture files ( *.bmp)|*.bmp");
    EXPECT_EQ(m_dialogs.savingOptionsShown(), 0);
    EXPECT_FALSE(m_session.savingNow().isVisible());

    const QByteArray rtf = readAll(path("report.rtf"));
    ASSERT_TRUE(rtf.startsWith("{\\rtf1"));
    int depth = 0;
    for (char c : rtf) {
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_FALSE(rtf.contains(kEmfPlaceholder));
    EXPECT_TRUE(rtf.contains("Pure water\\par\r\n\\tab \\tab 0.00\\tab 1\\tab 2\\tab \\par"));
    const std::vector<DeclaredPicture> pictures = PicturesOf(rtf);
    ASSERT_EQ(pictures.size(), 1u);
    const QByteArray& emf = pictures[0].emf;
    ASSERT_GT(emf.size(), 108);
    EXPECT_TRUE(rtf.contains("}01000000")); // lower-case hex, header record first
    EXPECT_EQ(u32At(emf, 40), kEmfSignature);
    EXPECT_EQ(u32At(emf, 48), static_cast<quint32>(emf.size()));
    // the chart's drawing surface without its frame, declared at its own size
    const QSize surface(m_chart.width() - 2, m_chart.height() - 3);
    EXPECT_EQ(u32At(emf, 108 + 84), static_cast<quint32>(surface.width()));
    EXPECT_EQ(u32At(emf, 108 + 88), static_cast<quint32>(surface.height()));
    EXPECT_EQ(pictures[0].size, DeclaredSize(surface));
    ExpectIdOf(pictures[0]);
    // nothing is left behind beside the document
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "report.rtf" });
}

TEST(RichTextPictures, SizeInHundredthsOfMillimetresAndTwips)
{
    const std::pair<QSize, QByteArray> cases[] = {
        { QSize(895, 628), "\\picw23680\\pich16616\\picwgoal13425\\pichgoal9420" },
        { QSize(418, 297), "\\picw11060\\pich7858\\picwgoal6270\\pichgoal4455" },
        { QSize(1, 1), "\\picw26\\pich26\\picwgoal15\\pichgoal15" },
    };
    for (const auto& [pixels, size] : cases) {
        SCOPED_TRACE(pixels.width());
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QByteArray emf = EmfFromImage(image);
        EXPECT_EQ(MetafilePixels(emf), pixels);
        const std::vector<DeclaredPicture> pictures = PicturesOf(PictureGroup(emf));
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].size, size);
        EXPECT_EQ(pictures[0].emf, emf);
        ExpectIdOf(pictures[0]);
    }
    EXPECT_EQ(MetafilePixels(QByteArray()), QSize(0, 0));
}

// A document with two charts (as Heatwise writes its fit and residual charts):
// each picture declares its own size and has its own id.
TEST(RichTextPictures, TwoChartsOfDifferentSizesHaveTheirOwnSizeAndId)
{
    ChartView fit("ChartFit"), residuals("ChartResiduals");
    fit.resize(895, 628);
    residuals.resize(420, 300);
    fit.addLine("lg K", Qt::blue)->append({ QPointF(273, -14.9), QPointF(298, -14.0), QPointF(373, -12.3) });
    residuals.addPoints("residuals", Qt::red)->append({ QPointF(273, 0.01), QPointF(298, -0.02), QPointF(373, 0.0) });
    fit.rescale();
    residuals.rescale();
    QByteArray rtf = RichTextDocument("Fit\r\nemfChart1\r\nResiduals\r\nemfChart2");
    std::vector<QSize> sizes;
    for (const auto& [placeholder, chart] :
        { std::pair { "emfChart1", &fit }, std::pair { "emfChart2", &residuals } }) {
        const QImage picture = ChartPicture(*chart);
        sizes.push_back(picture.size());
        rtf.replace(placeholder, PictureGroup(EmfFromImage(picture)));
    }
    EXPECT_EQ(sizes, (std::vector<QSize> { QSize(895, 628), QSize(420, 300) }));
    const std::vector<DeclaredPicture> pictures = PicturesOf(rtf);
    ASSERT_EQ(pictures.size(), 2u);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(MetafilePixels(pictures[i].emf), sizes[i]);
        EXPECT_EQ(pictures[i].size, DeclaredSize(sizes[i]));
        ExpectIdOf(pictures[i]);
    }
    EXPECT_NE(pictures[0].uid, pictures[1].uid);
    EXPECT_NE(pictures[0].tag, pictures[1].tag);
}

TEST_F(Saving, SaveAllAsFilesRunsBothCommands)
{
    m_dialogs.setSavingOptions(false, true);
    m_session.saveAllAsFiles([&] { m_session.saveGraph(m_chart); }, [&] { m_session.saveTable(*m_grid, "H"); });
    ASSERT_EQ(m_messages.messages().size(), 2u);
    EXPECT_EQ(m_messages.messages()[0].text, "Graph was saved in Clipboard");
    EXPECT_EQ(m_messages.messages()[1].text, "Data was saved in clipboard.");
}

TEST_F(Saving, PrintsChartAndTableIntoPdf)
{
    EXPECT_EQ(m_session.printChoice().windowTitle(), "Form3");
    m_dialogs.setPrintChoice(1);
    m_session.print(&m_chart, [&] { m_session.saveTable(*m_grid, "H"); });
    m_dialogs.setPrintChoice(2);
    m_session.print(&m_chart, [&] { m_session.saveTable(*m_grid, "Pure water table"); });
    ASSERT_EQ(m_dialogs.printedFiles().size(), 2u);
    for (const QString& pdf : m_dialogs.printedFiles()) {
        const QByteArray bytes = readAll(pdf);
        EXPECT_TRUE(bytes.startsWith("%PDF")) << pdf.toStdString();
        EXPECT_GT(bytes.size(), 1000);
    }
    EXPECT_TRUE(m_session.lastTableText().startsWith("Pure water table\r\n\t\t"));
    EXPECT_EQ(m_session.mode(), SavingMode::Interactive);

    m_dialogs.setPrintChoice(0);
    m_session.print(&m_chart, [&] { m_session.saveTable(*m_grid, "H"); });
    m_dialogs.setPrintChoice(1);
    m_dialogs.setPrintAccepted(false);
    m_session.print(&m_chart, nullptr);
    EXPECT_EQ(m_dialogs.printedFiles().size(), 2u);
    EXPECT_TRUE(m_messages.messages().empty());
}

TEST(Dialogs, CaptionsAndControls)
{
    SavingOptionsDialog options;
    EXPECT_EQ(options.windowTitle(), "Saving options");
    EXPECT_EQ(options.question(), "Where would you like to save graph?");
    EXPECT_FALSE(options.toFile());
    EXPECT_TRUE(options.toClipboard());
    SavingNowDialog wait;
    EXPECT_EQ(wait.windowTitle(), "Saving now...");
    PrintChoiceDialog choice;
    EXPECT_EQ(choice.windowTitle(), "Print data");
    EXPECT_EQ(QtFileFilter("Picture files (*.bmp)|*.bmp"), "Picture files (*.bmp)");
    EXPECT_EQ(QtFileFilter("Rich Text Files ( *.rtf)|*.rtf"), "Rich Text Files (*.rtf)");
    EXPECT_EQ(QtFileFilter("Species file [*.spc]|*.spc"), "Species file [*.spc] (*.spc)");
}

} // namespace
} // namespace veltrane::window
