// The main window's fixed colours under the desktop's light and dark themes: its orange, the
// label's text on it, and the tool buttons, flat until the pointer is over them.

#include "mainwindowdriver.h"

#include <QCursor>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

const QColor orange(255, 128, 64);

// A dark desktop theme as a platform theme hands it to the program: light text on dark grey.
QPalette DarkPalette()
{
    QPalette dark(QColor(238, 238, 236), QColor(50, 50, 50), QColor(75, 75, 75), QColor(25, 25, 25),
                  QColor(40, 40, 40), QColor(238, 238, 236), QColor(255, 255, 255),
                  QColor(45, 45, 45), QColor(53, 53, 53));
    return dark;
}

// The relative luminance and contrast ratio by which text is judged readable (WCAG 2).
double Luminance(const QColor &colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const auto [dark, light] = std::minmax(Luminance(a), Luminance(b));
    return (light + 0.05) / (dark + 0.05);
}

// The colour of the image farthest from `background`: the strokes of text drawn on it.
QColor StrongestInk(const QImage &image, const QColor &background)
{
    QColor strongest = background;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (Contrast(pixel, background) > Contrast(strongest, background))
                strongest = pixel;
        }
    return strongest;
}

} // namespace

class WindowColoursTest : public QObject {
    Q_OBJECT

private:
    static void AddThemes()
    {
        QTest::addColumn<QPalette>("theme");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << DarkPalette();
    }

private slots:
    void initTestCase() { PrepareTestApplication(); }
    void init()
    {
        UseKnownRegionalSettings();
        // The pointer away from where the window comes up, so that nothing starts under it.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void theLabelIsDarkTextOnTheOrange_data() { AddThemes(); }

    void theLabelIsDarkTextOnTheOrange()
    {
        QFETCH(QPalette, theme);
        QApplication::setPalette(theme);
        MainWindowDriver driver;
        auto *label = driver.window->findChild<QLabel *>(QStringLiteral("Label1"));
        const QImage picture = label->grab().toImage();
        QCOMPARE(picture.pixelColor(0, 0), orange);
        // Black on this orange is 8.4 to 1; the light text of a dark theme is 2.5 at best.
        QVERIFY2(Contrast(StrongestInk(picture, orange), orange) > 7,
                 qPrintable(StrongestInk(picture, orange).name()));
    }

    // The tool button's picture has a transparent ground: its corner shows the button's face.
    // The frame is the button's outermost pixels.
    void toolButtonsKeepTheOrangeAndFrameOnlyUnderThePointer_data()
    {
        QTest::addColumn<QPalette>("theme");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("framed");
        for (const auto &[name, palette] :
             {std::pair{"light", QApplication::style()->standardPalette()},
              std::pair{"dark", DarkPalette()}}) {
            QTest::addRow("%s, at rest", name) << palette << "rest" << false;
            QTest::addRow("%s, under the pointer", name) << palette << "hover" << true;
            QTest::addRow("%s, pressed", name) << palette << "press" << true;
        }
    }

    void toolButtonsKeepTheOrangeAndFrameOnlyUnderThePointer()
    {
        QFETCH(QPalette, theme);
        QFETCH(QString, state);
        QFETCH(bool, framed);
        QApplication::setPalette(theme);
        MainWindowDriver driver;
        for (int number = 1; number <= 4; ++number) {
            QToolButton *button = driver.button(number);
            const QPoint middle = button->rect().center();
            QTest::mouseMove(button, middle);
            if (state == QStringLiteral("rest"))
                QTest::mouseMove(driver.window, QPoint(300, 200));
            if (state == QStringLiteral("press"))
                QTest::mousePress(button, Qt::LeftButton, {}, middle);
            const QImage picture = button->grab().toImage();
            if (state == QStringLiteral("press"))
                QTest::mouseRelease(button, Qt::LeftButton, {}, middle);

            QCOMPARE(picture.pixelColor(3, 3), orange);
            const QList<QPoint> edges = {{0, middle.y()},
                                         {picture.width() - 1, middle.y()},
                                         {middle.x(), 0},
                                         {middle.x(), picture.height() - 1}};
            for (const QPoint &edge : edges)
                QCOMPARE(picture.pixelColor(edge) != orange, framed);
        }
    }
};

QTEST_MAIN(WindowColoursTest)
#include "windowcolours_test.moc"
