// Two screens side by side, the right one primary (as two-screens.json lays them out): the main
// window comes up on the primary, and the help window goes with the main window.

#include "mainwindowdriver.h"

#include <QScreen>

namespace {

QPoint CentredIn(const QRect &area, QSize frame)
{
    return area.topLeft() +
           QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
}

QScreen *OtherScreen()
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            return screen;
    return nullptr;
}

} // namespace

class TwoScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareTestApplication();
        QCOMPARE(QGuiApplication::screens().size(), 2);
        // The primary on the right: a window at the origin starts out on the other one.
        QVERIFY(QGuiApplication::primaryScreen()->geometry().left() > 0);
    }
    void init() { UseKnownRegionalSettings(); }

    void theMainWindowComesUpCentredOnThePrimaryScreen()
    {
        MainWindowDriver driver;
        QScreen *primary = QGuiApplication::primaryScreen();
        // Offscreen windows keep the screen they were made on: where they are tells.
        QCOMPARE(driver.window->frameGeometry().topLeft(),
                 CentredIn(primary->availableGeometry(), driver.window->frameGeometry().size()));
        QVERIFY(primary->geometry().contains(driver.window->frameGeometry()));
    }

    void theHelpWindowComesUpOverTheMainWindowOnItsScreen_data()
    {
        QTest::addColumn<bool>("moveToTheOtherScreen");
        QTest::newRow("main window where it came up") << false;
        QTest::newRow("main window moved to the other screen") << true;
    }

    void theHelpWindowComesUpOverTheMainWindowOnItsScreen()
    {
        QFETCH(bool, moveToTheOtherScreen);
        MainWindowDriver driver;
        if (moveToTheOtherScreen)
            driver.window->move(OtherScreen()->geometry().topLeft() + QPoint(100, 100));
        QTest::mouseClick(driver.button(4), Qt::LeftButton);
        QWidget *help = driver.windows.frmAbout.get();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QRect main = driver.window->frameGeometry();
        QCOMPARE(help->frameGeometry().center(), main.center());
        QVERIFY(
            QGuiApplication::screenAt(main.center())->geometry().contains(help->frameGeometry()));
    }
};

QTEST_MAIN(TwoScreensTest)
#include "twoscreens_test.moc"
