// The chart in the user's hands: its context menu, the clipboard, files of three types, paper.

#include "filesizelimit.h"
#include "mainwindowdriver.h"
#include "ui/chartexport.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <optional>

namespace {

// Opens the chart's context menu as the right mouse button does; `choose` picks an entry by its
// text, or none. Returns the entries as the menu showed them.
QList<MenuEntry> UseChartMenu(MainWindowDriver &driver, const QString &choose = {})
{
    QList<MenuEntry> entries;
    AnswerNextMenu(entries, choose);
    const QPoint at = driver.chart->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, driver.chart->mapToGlobal(at));
    QCoreApplication::sendEvent(driver.chart, &event);
    return entries;
}

// Pixels dark enough to be text, lines of the frame and axes: a measure of the picture's ink.
int DarkPixels(const QImage &image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 80;
    return dark;
}

// The texts of an SVG document, in order; none when it is not well-formed XML with an <svg> root.
std::optional<QStringList> SvgTexts(const QByteArray &svg)
{
    QStringList texts;
    QXmlStreamReader xml(svg);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg"))
        return std::nullopt;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("text"))
            texts.append(xml.readElementText());
    }
    if (xml.hasError())
        return std::nullopt;
    return texts;
}

// The SVG file drawn by librsvg at `zoom` times its size, or a null image when it could not be.
QImage RenderedByLibrsvg(const QString &path, int zoom)
{
    QProcess rsvg;
    rsvg.start(QStringLiteral(RSVG_CONVERT_PATH),
               {QStringLiteral("--zoom"), QString::number(zoom), QStringLiteral("--format"),
                QStringLiteral("png"), path});
    if (!rsvg.waitForFinished() || rsvg.exitStatus() != QProcess::NormalExit ||
        rsvg.exitCode() != 0)
        return {};
    return QImage::fromData(rsvg.readAllStandardOutput(), "png");
}

// The share of pixels whose colours differ by more than `threshold` in a channel.
double ShareOfDifferentPixels(const QImage &a, const QImage &b, int threshold)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    qsizetype different = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            different += std::abs(qRed(p) - qRed(q)) > threshold ||
                         std::abs(qGreen(p) - qGreen(q)) > threshold ||
                         std::abs(qBlue(p) - qBlue(q)) > threshold;
        }
    return static_cast<double>(different) / (static_cast<double>(first.width()) * first.height());
}

int PdfPageCount(const QByteArray &pdf)
{
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                            pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                            pdf.count("/Type /Page>"));
}

} // namespace

class ChartExportTest : public QObject {
    Q_OBJECT

    static inline QTemporaryDir s_home;

public:
    // The save dialog starts in the user's folders: give it an empty home of its own, and no
    // other place where the machine keeps the user's folders and settings.
    static void initMain()
    {
        qputenv("HOME", s_home.path().toLocal8Bit());
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qunsetenv(variable);
    }

private slots:
    void initTestCase() { PrepareTestApplication(); }
    void init() { UseKnownRegionalSettings(); }

    void theMenuOffersItsEntriesOnlyWithAChart()
    {
        MainWindowDriver driver;
        QList<MenuEntry> entries = UseChartMenu(driver);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0].text, QStringLiteral("Копировать изображение"));
        QCOMPARE(entries[1].text, QStringLiteral("Сохранить как…"));
        QCOMPARE(entries[2].text, QStringLiteral("Печать…"));
        for (const MenuEntry &entry : entries)
            QVERIFY(!entry.enabled);

        driver.pickAndAdd(QDate(1985, 7, 5));
        entries = UseChartMenu(driver);
        QCOMPARE(entries.size(), 3);
        for (const MenuEntry &entry : entries)
            QVERIFY(entry.enabled);
    }

    void copyPutsThePictureOnTheClipboard()
    {
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        MainWindowDriver::settle();
        UseChartMenu(driver, QStringLiteral("Копировать изображение"));
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), driver.chart->size());
        QCOMPARE(copied.pixelColor(2, 1).red(), 255);
    }

    void saveAsProposesTheDateAndWritesTheChosenFile()
    {
        QTemporaryDir folder;
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        MainWindowDriver::settle();
        QString proposed;
        const DialogAnswerer<QFileDialog> answerer([&proposed, &folder](QFileDialog *dialog) {
            proposed = dialog->selectedFiles().value(0);
            ChooseInFileDialog(dialog, folder.filePath(QStringLiteral("chart")));
        });
        UseChartMenu(driver, QStringLiteral("Сохранить как…"));
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("05.07.1985.png"));
        QImage saved(folder.filePath(QStringLiteral("chart.png")));
        QCOMPARE(saved.size(), driver.chart->size() * 2);
        // The dialog has kept no history: the program writes only what it was asked to.
        QVERIFY(
            QDir(s_home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void writesEachType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "chart.png";
        QTest::newRow("svg") << "chart.svg";
        QTest::newRow("pdf") << "chart.pdf";
    }

    void writesEachType()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        MainWindowDriver::settle();
        QCOMPARE(SaveChart(*driver.chart, path), QString());

        const QByteArray bytes = ReadTestFile(path);
        if (name.endsWith(QLatin1String(".png"))) {
            const QImage image = QImage::fromData(bytes, "png");
            QCOMPARE(image.size(), driver.chart->size() * 2);
            // The picture that the screen shows: orange at the top, white at the bottom, and the
            // digit line's red.
            QCOMPARE(image.pixelColor(4, 2).red(), 255);
            QVERIFY(image.pixelColor(4, image.height() - 3).blue() > 240);
            bool hasRed = false;
            for (int y = 0; y < image.height() && !hasRed; ++y)
                for (int x = 0; x < image.width() && !hasRed; ++x)
                    hasRed = image.pixelColor(x, y) == QColor(255, 0, 0);
            QVERIFY(hasRed);
        } else if (name.endsWith(QLatin1String(".svg"))) {
            const std::optional<QStringList> texts = SvgTexts(bytes);
            QVERIFY(texts);
            QVERIFY(texts->contains(QStringLiteral("69 - 2054г.")));
            QVERIFY(texts->contains(QStringLiteral("ЖУ 3.4")));
            QVERIFY(bytes.contains("#ff0000"));
            QVERIFY(bytes.contains("#008000"));
        } else {
            QVERIFY(bytes.startsWith("%PDF-"));
            QCOMPARE(PdfPageCount(bytes), 1);
        }
    }

    // Another renderer draws the SVG file as the PNG file shows the chart. The two differ only
    // where they smooth edges: the glyphs of the texts, the ends of slanted lines. At most 0.5%
    // of the pixels may differ by more than a quarter of a channel's range; text left out, or a
    // line moved by one pixel of the chart, make 0.8% to 1%.
    void theSvgDrawsAsThePngDoes_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::newRow("05.07.1985") << QDate(1985, 7, 5);
        QTest::newRow("31.12.5000") << QDate(5000, 12, 31);
        QTest::newRow("21.04.1950") << QDate(1950, 4, 21);
    }

    void theSvgDrawsAsThePngDoes()
    {
        QFETCH(QDate, date);
        QTemporaryDir folder;
        MainWindowDriver driver;
        driver.pickAndAdd(date);
        MainWindowDriver::settle();
        const QString png = folder.filePath(QStringLiteral("chart.png"));
        const QString svg = folder.filePath(QStringLiteral("chart.svg"));
        QCOMPARE(SaveChart(*driver.chart, png), QString());
        QCOMPARE(SaveChart(*driver.chart, svg), QString());

        const QImage expected(png);
        const QImage drawn = RenderedByLibrsvg(svg, 2);
        QVERIFY2(!drawn.isNull(), "librsvg could not draw the file");
        QCOMPARE(drawn.size(), expected.size());
        const double share = ShareOfDifferentPixels(drawn, expected, 64);
        QVERIFY2(
            share <= 0.005,
            qPrintable(QStringLiteral("%1% of the pixels differ").arg(100 * share, 0, 'f', 2)));
    }

    // Titles are the program's own, but the chart writes any text as text: markup characters
    // escaped, characters that XML cannot hold replaced.
    void theSvgKeepsAnyTitleAsText_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("written");
        QTest::newRow("markup") << "<b>&amp; \"x\" 'y'</b>"
                                << "<b>&amp; \"x\" 'y'</b>";
        QTest::newRow("spaces kept") << "a  b "
                                     << "a  b ";
        QTest::newRow("a control character")
            << QStringLiteral("a\u0001b") << QStringLiteral("a\uFFFDb");
    }

    void theSvgKeepsAnyTitleAsText()
    {
        QFETCH(QString, title);
        QFETCH(QString, written);
        LineChart chart;
        chart.resize(505, 365);
        auto *series = new LineSeries;
        series->setTitle(title);
        series->addPoint(0, 0);
        series->addPoint(1, 1);
        chart.attachSeries(series);
        MainWindowDriver::settle();

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chart.svg"));
        QCOMPARE(SaveChart(chart, path), QString());
        const std::optional<QStringList> texts = SvgTexts(ReadTestFile(path));
        QVERIFY(texts);
        QVERIFY(texts->contains(written));
        QVERIFY2(!RenderedByLibrsvg(path, 1).isNull(), "librsvg could not draw the file");
    }

    // The next save starts where the last one went, for this run only: nothing is written to
    // remember it.
    void theSaveDialogOpensInTheFolderLastUsed()
    {
        QTemporaryDir folder;
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        MainWindowDriver::settle();
        QStringList proposed;
        const DialogAnswerer<QFileDialog> answerer([&proposed, &folder](QFileDialog *dialog) {
            proposed << dialog->selectedFiles().value(0);
            ChooseInFileDialog(dialog,
                               folder.filePath(QStringLiteral("chart%1.png").arg(proposed.size())));
        });
        UseChartMenu(driver, QStringLiteral("Сохранить как…"));
        UseChartMenu(driver, QStringLiteral("Сохранить как…"));
        QCOMPARE(proposed.size(), 2);
        QCOMPARE(proposed[1], folder.filePath(QStringLiteral("05.07.1985.png")));
        QVERIFY(
            QDir(s_home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // The chart keeps its shape on the page and stands in the middle of it: as far from the
    // left edge as from the right, and the page's margin above it.
    void aPdfStandsCentredOnItsPage()
    {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        QVERIFY2(!pdftoppm.isEmpty(), "pdftoppm (Debian's poppler-utils) draws the page");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chart.pdf"));
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        MainWindowDriver::settle();
        QCOMPARE(SaveChart(*driver.chart, path), QString());

        // 72 dots per inch: a point of the page is a pixel.
        const QString pagePicture = folder.filePath(QStringLiteral("page"));
        QCOMPARE(QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("72"),
                                              QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                              path, pagePicture}),
                 0);
        const QImage page(pagePicture + QStringLiteral(".png"));
        QCOMPARE(page.size(), QSize(842, 595)); // A4 across
        QRect ink;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 245)
                    ink |= QRect(x, y, 1, 1);
        const int left = ink.left();
        const int right = page.width() - 1 - ink.right();
        QVERIFY2(
            std::abs(left - right) <= 1,
            qPrintable(
                QStringLiteral("%1 points on the left, %2 on the right").arg(left).arg(right)));
        const int tenMillimetres = qRound(10 / 25.4 * 72);
        QVERIFY2(std::abs(ink.top() - tenMillimetres) <= 1, qPrintable(QString::number(ink.top())));
    }

    // The message names the file the user chose, with the suffix the chosen type adds.
    void aFailedSaveIsReportedAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // Nothing, not even the superuser, can create a file in /proc.
        QTest::newRow("a name with its suffix") << "/proc/chart.png"
                                                << "/proc/chart.png";
        QTest::newRow("a name without a suffix") << "/proc/chart"
                                                 << "/proc/chart.png";
    }

    void aFailedSaveIsReportedAndLeavesNoFile()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        MainWindowDriver::settle();
        const DialogAnswerer<QFileDialog> answerer(
            [&chosen](QFileDialog *dialog) { ChooseInFileDialog(dialog, chosen); });
        const ErrorBoxSeen seen =
            AnswerErrorBoxes([&driver] { UseChartMenu(driver, QStringLiteral("Сохранить как…")); });
        QVERIFY(!QFile::exists(written));
        QCOMPARE(seen.count, 1);
        const QString expected = QStringLiteral("Не удалось сохранить файл «%1»: ").arg(written);
        QVERIFY2(seen.text.startsWith(expected), qPrintable(seen.text));
    }

    void anExistingFileSurvivesAFailedSave()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chart.png"));
        QVERIFY(WriteTestFile(path, "the old picture"));

        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        MainWindowDriver::settle();
        QString reason;
        {
            const FileSizeLimit fullDisk(1024);
            reason = SaveChart(*driver.chart, path);
        }
        QVERIFY(!reason.isEmpty());
        QCOMPARE(ReadTestFile(path), QByteArray("the old picture"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"chart.png"});
    }

    // Printers and PDF pages have far more dots per inch than a screen; the picture must not
    // change with them, its texts above all.
    void drawsTheSamePictureAtAnyResolution()
    {
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        MainWindowDriver::settle();
        const QImage screen = ChartImage(*driver.chart);
        QImage printerLike(screen.size(), QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = qRound(1200 / 0.0254);
        printerLike.setDotsPerMeterX(dotsPerMeter);
        printerLike.setDotsPerMeterY(dotsPerMeter);
        printerLike.fill(Qt::white);
        QPainter painter(&printerLike);
        RenderChart(*driver.chart, painter, QRectF(QPointF(0, 0), screen.size()));
        painter.end();
        const int screenInk = DarkPixels(screen);
        QVERIFY2(std::abs(DarkPixels(printerLike) - screenInk) < screenInk / 20,
                 qPrintable(QStringLiteral("%1 dark pixels against %2 on the screen")
                                .arg(DarkPixels(printerLike))
                                .arg(screenInk)));
    }

    void printsOnOnePage()
    {
        QTemporaryDir folder;
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        MainWindowDriver::settle();
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        PrintChart(*driver.chart, printer);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(PdfPageCount(ReadTestFile(printer.outputFileName())), 1);
    }
};

QTEST_MAIN(ChartExportTest)
#include "chartexport_test.moc"
