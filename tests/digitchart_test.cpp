// The chart of the selected date: its series, marks, axes and legend, and the picture itself.

#include "chart/chartitems.h"
#include "mainwindowdriver.h"

#include <QImage>
#include <QLocale>

namespace {

// These are matched exactly, so an antialiased edge pixel blended with the background does not
// count. Qt::green would not do here: it is (0, 255, 0).
const QColor red(255, 0, 0);
const QColor green(0, 128, 0);
const QColor grey(128, 128, 128);

// Text that does not fit the pattern gives an invalid QDate, not an error.
QDate Date(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy"));
}

// True when a pixel of `color` lies within `radius` pixels of `where`.
bool ColorNear(const QImage &image, QPoint where, const QColor &color, int radius = 1)
{
    // The search covers a square of 2 * radius + 1 pixels a side, so radius 1 looks at 9 pixels
    // and radius 0 at exactly one. The tolerance is in place only: the colour itself must be
    // equal.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (image.pixelColor(where + QPoint(dx, dy)) == color)
                return true;
    return false;
}

// The counterpart of ColorNear: one exact place, but each channel may differ by up to `tolerance`.
// It suits the background gradient, whose colour changes a little from row to row.
bool Close(const QColor &a, const QColor &b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Qt Test runs initTestCase once and init before each test function and each of its data rows. A
// function whose name ends in _data fills the table for the test of the same name. The tests add
// dates through MainWindowDriver, then read the chart's model (series, marks, axes, legend) or
// grab it as a picture and look at single pixels.
class DigitChartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestApplication(); }
    // Run again for each row, because some tests change the default locale.
    void init() { UseKnownRegionalSettings(); }

    void showsNothingButTheFrameWhenEmpty()
    {
        MainWindowDriver driver;
        // Called before the picture is taken or geometry is read, here and in the tests below.
        MainWindowDriver::settle();
        QVERIFY(driver.chart->seriesList().isEmpty());
        // Without series there is no axis at all, so code that reads a range or tick interval must
        // first check for one.
        QVERIFY(!driver.chart->axisX());
        QVERIFY(driver.chart->marks().isEmpty());
        QVERIFY(!driver.chart->legend().isVisible());
        const QImage picture = driver.chart->grab().toImage();
        const QRect plot = driver.chart->plotArea().toRect();
        // The plot's middle is compared with a point 3 pixels outside its left edge at the same
        // height. The heights must match because the background is a vertical gradient; equal
        // colours then show that the plot area has no fill of its own.
        QVERIFY(Close(picture.pixelColor(plot.center()),
                      picture.pixelColor(plot.left() - 3, plot.center().y())));
        QVERIFY(ColorNear(picture, QPoint(plot.left(), plot.center().y()), Qt::black));
        QVERIFY(ColorNear(picture, QPoint(plot.center().x(), plot.bottom()), Qt::black));
    }

    void drawsTheSelectedDate_data()
    {
        // The values streamed into each row below must follow the order and the exact types of
        // these columns.
        QTest::addColumn<QString>("date");
        QTest::addColumn<QList<double>>("digits");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<double>("average");
        QTest::addColumn<QString>("caption");
        // 0507 × 1985 = 1006395 gives the seven digits. A label's age is ten times the position
        // plus the digit: the 6 in fourth place gives 46, and 1985 + 46 = 2031. The digits add up
        // to 24, and 24 / 7 is shown as 3.4.
        QTest::newRow("05.07.1985")
            << "05.07.1985" << QList<double>{1, 0, 0, 6, 3, 9, 5}
            << QStringList{"11 - 1996г.", "20 - 2005г.", "30 - 2015г.", "46 - 2031г.",
                           "53 - 2038г.", "69 - 2054г.", "75 - 2060г."}
            << 24.0 / 7 << "ЖУ 3.4";
        // The longer case: 3112 × 5000 = 15560000 has eight digits, and the zeros at its end count
        // as points like the others. The average is 17 / 8 = 2.125.
        QTest::newRow("31.12.5000")
            << "31.12.5000" << QList<double>{1, 5, 5, 6, 0, 0, 0, 0}
            << QStringList{"11 - 5011г.", "25 - 5025г.", "35 - 5035г.", "46 - 5046г.",
                           "50 - 5050г.", "60 - 5060г.", "70 - 5070г.", "80 - 5080г."}
            << 2.125 << "ЖУ 2.1";
    }

    void drawsTheSelectedDate()
    {
        QFETCH(QString, date);
        QFETCH(QList<double>, digits);
        QFETCH(QStringList, labels);
        QFETCH(double, average);
        QFETCH(QString, caption);

        MainWindowDriver driver;
        // Another date goes in first, so the test fails if the chart stays with the first entry
        // instead of the one just added.
        driver.pickAndAdd(Date("01.01.2000"));
        driver.pickAndAdd(QDate::fromString(date, QStringLiteral("dd.MM.yyyy")));
        MainWindowDriver::settle();

        const QList<LineSeries *> series = driver.chart->seriesList();
        QCOMPARE(series.size(), 2);
        // The order is fixed: the digits first, the average second. Other tests rely on it when
        // they take the caption from index 1.
        const LineSeries &digitLine = *series[0];
        const LineSeries &averageLine = *series[1];
        QCOMPARE(digitLine.title(), date);
        QCOMPARE(digitLine.color(), red);
        QVERIFY(digitLine.marksVisible());
        QCOMPARE(digitLine.markConnectorLength(), 1);
        QCOMPARE(averageLine.title(), caption);
        QCOMPARE(averageLine.color(), green);
        QVERIFY(!averageLine.marksVisible());

        const qsizetype count = digits.size();
        // One point more than there are digits, because both lines start at x = 0, before the
        // first digit at x = 1.
        QCOMPARE(digitLine.points().size(), count + 1);
        QCOMPARE(averageLine.points().size(), count + 1);
        // The starting point has an empty label, yet its mark reads "0".
        QStringList markTexts{"0"};
        for (qsizetype i = 0; i <= count; ++i) {
            const LineSeries::Point &point = digitLine.points()[i];
            QCOMPARE(point.x, double(i));
            QCOMPARE(point.y, i == 0 ? 0.0 : digits[i - 1]);
            QCOMPARE(point.label, i == 0 ? QString() : labels[i - 1]);
            QCOMPARE(averageLine.points()[i].x, double(i));
            // The average line is flat, with the same y at each x. QCOMPARE compares doubles with
            // a relative tolerance, so the last bits of 24.0 / 7 do not matter.
            QCOMPARE(averageLine.points()[i].y, average);
        }
        markTexts << labels;
        QStringList shownMarks;
        // The average line shows no marks, so the chart's whole list must be the digit line's:
        // eight marks for seven digits.
        for (const PointMark &mark : driver.chart->marks())
            shownMarks << mark.text();
        QCOMPARE(shownMarks, markTexts);

        QCOMPARE(driver.chart->axisX()->min, 0.0);
        QCOMPARE(driver.chart->axisX()->max, double(count));
        QCOMPARE(driver.chart->axisY()->min, 0.0);
        // The axis ends at the largest digit with no room above it: 9 for the first row, 6 for the
        // second. The mark of that digit therefore stands outside the plot area.
        QCOMPARE(driver.chart->axisY()->max, *std::max_element(digits.begin(), digits.end()));
        QCOMPARE(driver.chart->axisX()->tickInterval, 1.0);
        QCOMPARE(driver.chart->axisY()->tickInterval, 1.0);

        const QList<ChartLegend::Row> rows = driver.chart->legend().rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].title, date);
        QCOMPARE(rows[0].color, red);
        QCOMPARE(rows[1].title, caption);
        QCOMPARE(rows[1].color, green);
    }

    void theCaptionUsesTheDecimalSeparatorInForce()
    {
#ifdef Q_OS_WIN
        QSKIP("On Windows the separator is the regional settings', not the language's");
#endif
        MainWindowDriver driver;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QEvent localeChange(QEvent::LocaleChange);
        // Changing QLocale's default notifies nobody, so the event is sent by hand. sendEvent
        // delivers it before it returns, so the date added next is already drawn under the new
        // locale.
        QCoreApplication::sendEvent(qApp, &localeChange);
        driver.pickAndAdd(Date("05.07.1985"));
        // Kept as a copy, because the next date replaces the series it comes from.
        const QString commaCaption = driver.chart->seriesList()[1]->title();
        // The locale is put back before the first QCOMPARE, which returns from the function when
        // it fails and would leave German in force.
        QLocale::setDefault(QLocale::c());
        QCoreApplication::sendEvent(qApp, &localeChange);
        // 1507 × 1985 = 2991395, whose digits add up to 38; 38 / 7 is shown as 5.4, so the two
        // captions differ in more than the separator.
        driver.pickAndAdd(Date("15.07.1985"));
        QCOMPARE(commaCaption, QStringLiteral("ЖУ 3,4"));
        QCOMPARE(driver.chart->seriesList()[1]->title(), QStringLiteral("ЖУ 5.4"));
    }

    // Arabic writes its own digits (٠١٢...) and separators; the chart's texts keep plain digits,
    // and only the caption's decimal separator is the region's.
    void digitsArePlainWhateverTheLanguage()
    {
#ifdef Q_OS_WIN
        QSKIP("On Windows the separator is the regional settings', not the language's");
#endif
        // Declared before the driver, so the window is created, and also destroyed, while this
        // object lives.
        const LocaleScope arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QString arabicDecimal = QLocale().decimalPoint();
        // Without this check the test could pass for the wrong reason, in a locale that writes
        // plain digits anyway.
        QCOMPARE_NE(QLocale().toString(0), QStringLiteral("0")); // the locale is in force

        MainWindowDriver driver;
        driver.pickAndAdd(Date("05.07.1985"));
        MainWindowDriver::settle();

        QCOMPARE(driver.entries(), QStringList{"05.07.1985"});
        QCOMPARE(driver.chart->marks().front().text(), QStringLiteral("0"));
        QCOMPARE(driver.chart->marks().back().text(), QStringLiteral("75 - 2060г."));
        const QList<ChartLegend::Row> rows = driver.chart->legend().rows();
        QCOMPARE(rows[0].title, QStringLiteral("05.07.1985"));
        QCOMPARE(rows[1].title, QStringLiteral("ЖУ 3") + arabicDecimal + QStringLiteral("4"));
        QStringList axisLabels;
        for (const AxisLabel &label : driver.chart->axisLabels())
            axisLabels << label.text;
        axisLabels.sort();
        // The x axis gives 0 to 7 and the y axis 0 to 9, 18 labels in all, so 8 and 9 appear once.
        // Sorting keeps the test independent of the order in which the axes list them.
        QCOMPARE(axisLabels, (QStringList{"0", "0", "1", "1", "2", "2", "3", "3", "4", "4", "5",
                                          "5", "6", "6", "7", "7", "8", "9"}));
    }

    void paintsTheWorkedExample()
    {
        MainWindowDriver driver;
        driver.pickAndAdd(Date("05.07.1985"));
        MainWindowDriver::settle();
        const QImage picture = driver.chart->grab().toImage();
        // Turns chart values into a pixel position. It is used directly as a position in the
        // grabbed picture, which holds at one picture pixel per widget unit.
        const auto at = [&driver](double x, double y) {
            return driver.chart->positionOf(QPointF(x, y)).toPoint();
        };
        const QRect plot = driver.chart->plotArea().toRect();

        // The gradient runs from orange at the top to white at the bottom.
        QVERIFY(Close(picture.pixelColor(2, 1), QColor(255, 128, 64)));
        QVERIFY(Close(picture.pixelColor(2, picture.height() - 2), Qt::white));
        // Red along the digit line, green along the average line.
        QVERIFY(ColorNear(picture, (at(0, 0) + at(1, 1)) / 2, red));
        // The middle of a segment is taken, away from the points at its ends. The integer division
        // may be off by a pixel, which ColorNear's radius absorbs.
        QVERIFY(ColorNear(picture, (at(6, 9) + at(7, 5)) / 2, red));
        QVERIFY(ColorNear(picture, at(6.5, 24.0 / 7), green));
        // The mark of (6, 9) stands above the plot's top edge, a light yellow box.
        const QPoint top = at(6, 9);
        // The largest digit is 9, so y = 9 is the upper end of the axis and falls on the plot's
        // first row.
        QCOMPARE(top.y(), plot.top());
        QVERIFY(ColorNear(picture, top - QPoint(0, 8), QColor(255, 255, 128), 2));
        QVERIFY(top.y() - 8 < plot.top());
        // Every whole number has a grey tick outside the frame, 1 pixel wide on the bottom axis
        // and 2 on the left one, and a dotted grey grid line (a row of the picture: a half-pixel
        // position may round either way).
        const int gridX = at(1, 0).x();
        const int gridY = at(0, 5).y();
        // Counts grey pixels on a seven-pixel stretch across a tick, so the result is the tick's
        // width. `step` must be at right angles to the tick; along it, the count would measure
        // length.
        const auto tickPixels = [&picture](QPoint from, QPoint step) {
            int count = 0;
            for (int i = -3; i <= 3; ++i)
                count += picture.pixelColor(from + i * step) == grey;
            return count;
        };
        QCOMPARE(tickPixels(QPoint(gridX, plot.bottom() + 3), QPoint(1, 0)), 1);
        QCOMPARE(tickPixels(QPoint(plot.left() - 3, gridY), QPoint(0, 1)), 2);
        // Right outside the frame's line, which is the plot area's last row and first column.
        QVERIFY(ColorNear(picture, QPoint(gridX, plot.bottom() + 1), Qt::black, 0));
        // QRect::bottom() is top + height - 1, so the frame's lower line lies one row below it and
        // the tick starts at + 2. On the left the frame is at left() itself and the tick starts at
        // - 1.
        QCOMPARE(tickPixels(QPoint(gridX, plot.bottom() + 2), QPoint(1, 0)), 1);
        QVERIFY(ColorNear(picture, QPoint(plot.left(), gridY), Qt::black, 0));
        QCOMPARE(tickPixels(QPoint(plot.left() - 1, gridY), QPoint(0, 1)), 2);
        const auto greyPixels = [&](int y) {
            int count = 0;
            for (int x = plot.left() + 1; x < plot.right(); ++x)
                count += picture.pixelColor(x, y) == grey;
            return count;
        };
        // The best of three neighbouring rows is taken, since the grid line may be one row off.
        const int dotted =
            std::max({greyPixels(gridY - 1), greyPixels(gridY), greyPixels(gridY + 1)});
        // A solid line would be grey over nearly the full width and a missing one hardly at all;
        // dots with gaps fall between a quarter and a half.
        QVERIFY2(dotted > plot.width() / 4 && dotted < plot.width() / 2, "a dotted line");
        // The legend's shadow, dark red, just right of and below its box.
        const QRectF legend = driver.chart->legend().boxRect();
        // The shadow shows 3 pixels beyond the framed box, right and below.
        const QPoint corner = legend.bottomRight().toPoint();
        QCOMPARE(picture.pixelColor(corner), QColor(Qt::black));
        for (int offset = 1; offset <= 3; ++offset) {
            QCOMPARE(picture.pixelColor(corner + QPoint(offset, 0)), QColor(64, 0, 0));
            QCOMPARE(picture.pixelColor(corner + QPoint(0, offset)), QColor(64, 0, 0));
        }
        // The fourth pixel must already be something else, which fixes the shadow's width at
        // exactly 3.
        QVERIFY(picture.pixelColor(corner + QPoint(4, 0)) != QColor(64, 0, 0));
        QCOMPARE(picture.pixelColor(legend.topLeft().toPoint() + QPoint(1, 1)), QColor(Qt::white));
    }

    // Series come after the legend, each its line and then its marks: a mark lies over the
    // legend, and the average's line over the digit series' marks.
    void paintsSeriesOverTheLegendAndInListOrder_data()
    {
        // The dates are chosen for their geometry. 0101 × 1999 = 201899 ends in its largest digit,
        // so the last mark stands at the top right. 2104 × 1950 = 4102800 has the average 15 / 7,
        // about 2.14, just above the digit 2, whose mark the line crosses.
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("covering");
        QTest::newRow("the last mark reaches into the legend") << "01.01.1999"
                                                               << "a mark over the legend";
        QTest::newRow("the average runs through a mark") << "21.04.1950"
                                                         << "the average over a mark";
    }

    void paintsSeriesOverTheLegendAndInListOrder()
    {
        QFETCH(QString, date);
        QFETCH(QString, covering);
        MainWindowDriver driver;
        driver.pickAndAdd(QDate::fromString(date, QStringLiteral("dd.MM.yyyy")));
        MainWindowDriver::settle();
        const QImage picture = driver.chart->grab().toImage();
        const QRect legend = driver.chart->legend().boxRect().toRect();
        // Any point of the flat average line would give the same value.
        const double average = driver.chart->seriesList()[1]->points().front().y;
        const int averageY = driver.chart->positionOf(QPointF(0, average)).toPoint().y();

        int checkedPixels = 0;
        for (const PointMark &mark : driver.chart->marks()) {
            // The box's inside: its fill and its text.
            const QRect box = mark.boxRect().toRect().adjusted(1, 1, -1, -1);
            if (covering == QLatin1String("a mark over the legend")) {
                // For a mark away from the legend the intersection is an empty rectangle, whose
                // bottom lies above its top, so the loops do not run.
                const QRect shared = box.intersected(legend.adjusted(1, 1, -1, -1));
                for (int y = shared.top(); y <= shared.bottom(); ++y)
                    for (int x = shared.left(); x <= shared.right(); ++x, ++checkedPixels)
                        QVERIFY2(picture.pixelColor(x, y) != QColor(Qt::white),
                                 "the legend's white over the mark");
            } else if (box.top() < averageY - 1 && averageY + 1 < box.bottom()) {
                // Only boxes that the line crosses with more than a pixel to spare get here. The
                // line must then be green over the box's whole width, text included.
                for (int x = box.left(); x <= box.right(); ++x, ++checkedPixels)
                    QVERIFY2(ColorNear(picture, QPoint(x, averageY), green),
                             "the mark's box over the average's line");
            }
        }
        // Guards against an empty pass: if a layout change moved the marks away, no pixel would be
        // compared and the test would succeed without testing anything.
        QVERIFY2(checkedPixels > 20, "the date no longer shows the overlap");
    }

    void aNewDrawingReplacesTheOldOne()
    {
        MainWindowDriver driver;
        driver.pickAndAdd(Date("05.07.1985"));
        driver.pickAndAdd(Date("31.12.5000"));
        MainWindowDriver::settle();
        QCOMPARE(driver.chart->seriesList().size(), 2);
        QCOMPARE(driver.chart->legend().rows().size(), 2);
        QCOMPARE(driver.chart->legend().rows()[0].title, QStringLiteral("31.12.5000"));
        // Eight digits and the starting point. Marks left over from the first date would make it
        // 17.
        QCOMPARE(driver.chart->marks().size(), 9);
    }
};

// Supplies main() with the application object. The .moc file has to be included because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(DigitChartTest)
#include "digitchart_test.moc"
