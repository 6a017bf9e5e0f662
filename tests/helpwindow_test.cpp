// The help window: opened by the help button, placed over the main window, hidden by "Ok".

#include "mainwindowdriver.h"
#include "ui/webview.h"

#include <QDesktopServices>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <sys/stat.h>

// Stands in for the user's browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name, given as a string to setUrlHandler, so it must stay
    // a slot that takes one QUrl.
    void open(const QUrl &url) { opened << url; }
};

// Each test builds its own MainWindowDriver, so a window's position, page and visibility never
// carry over from one test to the next.
class HelpWindowTest : public QObject {
    Q_OBJECT

private:
    // Both pointers are borrowed: the window belongs to the driver, and the view is found among
    // the window's children. Neither may be used once the driver is gone.
    struct Help {
        TfrmAbout *window;
        WebView *view;
    };

    // The view is looked up by object name, so renaming it makes findChild return null and the
    // tests that use it crash.
    static Help HelpOf(MainWindowDriver &driver)
    {
        TfrmAbout *window = driver.windows.frmAbout.get();
        return {window, window->findChild<WebView *>(QStringLiteral("WebBrowser1"))};
    }

    // Events are processed after the click so that work the click has queued is done before the
    // caller checks anything.
    static void ClickHelp(MainWindowDriver &driver)
    {
        QTest::mouseClick(driver.button(4), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Changes just the fragment and keeps the page. The fragment then serves as a marker: if the
    // page is loaded afresh, the source loses it.
    static void FollowLink(const Help &help, const QString &anchor)
    {
        QUrl link = help.view->source();
        link.setFragment(anchor);
        help.view->setSource(link);
    }

    // The page is expected beside the test's own executable, so help.htm must be there when the
    // test runs.
    static QString HelpPagePath()
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help.htm"));
    }

private slots:
    void initTestCase() { PrepareTestApplication(); }
    // Qt Test runs this before every test function and every data row, whereas initTestCase runs
    // once for the whole class.
    void init() { UseKnownRegionalSettings(); }

    void opensTheHelpPageFromTheProgramsFolder()
    {
        MainWindowDriver driver;
        const Help help = HelpOf(driver);
        QVERIFY(!help.window->isVisible());
        ClickHelp(driver);
        QVERIFY(help.window->isVisible());
        QCOMPARE(help.window->PageURL, HelpPagePath());
        QVERIFY(help.view->Document());
        QCOMPARE(help.view->source(), QUrl::fromLocalFile(HelpPagePath()));
        QVERIFY(help.view->toPlainText().contains(QStringLiteral("Как читать график")));
        QCOMPARE(help.window->windowTitle(), QStringLiteral("О программе..."));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(help.window->minimumSize(), QSize(392, 373));
        QCOMPARE(help.window->maximumSize(), QSize(392, 373));
        QVERIFY(!(help.window->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Window managers and compositors keep a transient window over its parent.
        QCOMPARE(help.window->windowHandle()->transientParent(), driver.window->windowHandle());
        QCOMPARE(help.window->findChild<QPushButton *>(QStringLiteral("Button1"))->text(),
                 QStringLiteral("Ok"));
    }

    void firstShowingIsCentredOverTheMainWindow_data()
    {
        QTest::addColumn<QPoint>("mainWindowAt");
        QTest::addColumn<QPoint>("helpWindowAt");
        // The main window is 630 x 375, the help window 392 x 373: 119 and 1 pixels in.
        QTest::newRow("middle of the screen") << QPoint(300, 200) << QPoint(419, 201);
        // Centring halves the difference in size: (630 - 392) / 2 = 119 across and (375 - 373) / 2
        // = 1 down.
        QTest::newRow("top-left corner") << QPoint(0, 0) << QPoint(119, 1);
        // Centring alone would give -200 + 119 = -81 and -100 + 1 = -99, so both coordinates are
        // raised to 0.
        QTest::newRow("beyond the top and left edges") << QPoint(-200, -100) << QPoint(0, 0);
        // The axes are limited separately: -150 + 119 = -31 becomes 0, while 40 + 1 = 41 stays.
        QTest::newRow("beyond the left edge only") << QPoint(-150, 40) << QPoint(0, 41);
    }

    void firstShowingIsCentredOverTheMainWindow()
    {
        QFETCH(QPoint, mainWindowAt);
        QFETCH(QPoint, helpWindowAt);
        MainWindowDriver driver;
        // The main window must be moved before the click, because the help window takes its place
        // from it when first shown.
        driver.window->move(mainWindowAt);
        ClickHelp(driver);
        QCOMPARE(HelpOf(driver).window->pos(), helpWindowAt);
    }

    void aHelpCommandWhileShownReloadsNothing()
    {
        MainWindowDriver driver;
        const Help help = HelpOf(driver);
        ClickHelp(driver);
        FollowLink(help, QStringLiteral("example"));
        ClickHelp(driver);
        QVERIFY(help.window->isVisible());
        QCOMPARE(help.view->source().fragment(), QStringLiteral("example"));
    }

    void okHidesAndTheNextCommandStartsAgainWhereTheWindowWas()
    {
        MainWindowDriver driver;
        const Help help = HelpOf(driver);
        ClickHelp(driver);
        // A place away from the centred one, so that the position check at the end can tell a kept
        // position from a newly centred one.
        help.window->move(40, 50);
        FollowLink(help, QStringLiteral("example"));
        QTest::mouseClick(help.window->findChild<QPushButton *>(QStringLiteral("Button1")),
                          Qt::LeftButton);
        QVERIFY(!help.window->isVisible());

        ClickHelp(driver);
        QVERIFY(help.window->isVisible());
        // The whole address is compared, so a leftover "example" fragment would fail here.
        QCOMPARE(help.view->source(), QUrl::fromLocalFile(HelpPagePath()));
        QCOMPARE(help.window->pos(), QPoint(40, 50));
    }

    void okStopsALoadButTheTitleBarCloseDoesNot()
    {
        QTemporaryDir folder;
        const QString otherPage = folder.filePath(QStringLiteral("other.htm"));
        QVERIFY(WriteTestFile(otherPage, "<p>other page</p>"));

        MainWindowDriver driver;
        const Help help = HelpOf(driver);
        ClickHelp(driver);
        // No events are processed between this call and the click on Ok, so the load is still
        // unfinished when the window is hidden.
        help.view->Navigate(otherPage);
        QTest::mouseClick(help.window->findChild<QPushButton *>(QStringLiteral("Button1")),
                          Qt::LeftButton);
        // Gives a load that was not stopped its chance to finish; without this the two checks
        // below could pass too early.
        QCoreApplication::processEvents();
        QVERIFY(!help.view->Document());
        QVERIFY(!help.view->toPlainText().contains(QStringLiteral("other page")));

        ClickHelp(driver);
        help.view->Navigate(otherPage);
        help.window->close();
        // Here the same wait lets the load finish in the hidden window, which shows that closing
        // leaves it running.
        QCoreApplication::processEvents();
        QVERIFY(!help.window->isVisible());
        QVERIFY(help.view->Document());
        QVERIFY(help.view->toPlainText().contains(QStringLiteral("other page")));
    }

    // The page is read again at each showing after the window was hidden, by Ok or by its title
    // bar, so a page changed in between shows its new text.
    void eachShowingReadsThePageAgain_data()
    {
        QTest::addColumn<bool>("byOk");
        QTest::newRow("hidden by Ok") << true;
        QTest::newRow("closed from the title bar") << false;
    }

    void eachShowingReadsThePageAgain()
    {
        QFETCH(bool, byOk);
        QTemporaryDir folder;
        const QString page = folder.filePath(QStringLiteral("help.htm"));
        QVERIFY(WriteTestFile(page, "<p>first text</p><p><a name=\"end\">end</a></p>"));
        MainWindowDriver driver;
        const Help help = HelpOf(driver);
        // The page must be set before show(), which reads it. The text is checked with no events
        // processed in between, so it has to be in the view when show() returns.
        help.window->PageURL = page;
        help.window->show();
        QVERIFY(help.view->toPlainText().contains(QStringLiteral("first text")));
        // Leaves the view at an anchor, so that the last comparison also proves that the new
        // showing starts at the top address.
        FollowLink(help, QStringLiteral("end"));

        if (byOk)
            QTest::mouseClick(help.window->findChild<QPushButton *>(QStringLiteral("Button1")),
                              Qt::LeftButton);
        else
            help.window->close();
        QVERIFY(!help.window->isVisible());
        // The path stays the same and just the contents change, so a view that skipped loading an
        // unchanged address would still show the first text.
        QVERIFY(WriteTestFile(page, "<p>second text</p>"));
        help.window->show();
        QVERIFY(help.view->toPlainText().contains(QStringLiteral("second text")));
        QCOMPARE(help.view->source(), QUrl::fromLocalFile(page));
    }

    void enterPressesTheFocusedOkButtonOnly()
    {
        MainWindowDriver driver;
        const Help help = HelpOf(driver);
        ClickHelp(driver);
        auto *ok = help.window->findChild<QPushButton *>(QStringLiteral("Button1"));
        // With the focus in the view, neither key may reach the button: Ok must not act as a
        // default button, nor Escape as a way to close.
        help.view->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QTest::keyClick(help.view, key);
            QVERIFY(help.window->isVisible());
        }
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Escape);
        QVERIFY(help.window->isVisible());
        QTest::keyClick(ok, Qt::Key_Return);
        QVERIFY(!help.window->isVisible());
        ClickHelp(driver);
        ok->setFocus();
        // Qt reports the keypad's Enter as Key_Enter, a different key from Key_Return, so it needs
        // its own check.
        QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!help.window->isVisible());
    }

    void theMainWindowStaysUsableWhileHelpIsOpen()
    {
        MainWindowDriver driver;
        ClickHelp(driver);
        // Adding a date by mouse and seeing it charted would fail if the help window were modal.
        driver.pickAndAdd(QDate(1985, 7, 5));
        QCOMPARE(driver.chartedDate(), QStringLiteral("05.07.1985"));
        QVERIFY(HelpOf(driver).window->isVisible());
    }

    void linksToTheWebOpenInTheBrowserNotInTheView()
    {
        QTemporaryDir folder;
        const QString page = folder.filePath(QStringLiteral("links.htm"));
        QVERIFY(WriteTestFile(page, "<p><a href=\"https://example.org/\">web</a></p>"));
        UrlCatcher browser;
        // The handler applies to the whole process and catches https links before they reach the
        // desktop's browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");

        MainWindowDriver driver;
        const Help help = HelpOf(driver);
        help.window->PageURL = page;
        help.window->show();
        // The keyboard way to a link: Tab selects it, Return follows it.
        help.view->setFocus();
        QTest::keyClick(help.view, Qt::Key_Tab);
        QTest::keyClick(help.view, Qt::Key_Return);
        // Removed before the checks, since a failing QCOMPARE returns at once and would leave the
        // handler set for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
        QCOMPARE(help.view->source(), QUrl::fromLocalFile(page));
    }

    // A page that is missing or is not a regular file is named in the view, without the program
    // ever waiting on it: opening a named pipe would block until something writes to it.
    void aPageThatCannotBeShownIsNamedInTheView_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("named pipe") << QStringLiteral("pipe");
        QTest::newRow("folder") << QStringLiteral("folder");
    }

    void aPageThatCannotBeShownIsNamedInTheView()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        // The "<odd>" folder is never created, so the file is missing. Its angle brackets also
        // test the message: put into HTML unescaped, they would be taken for a tag and vanish from
        // the plain text.
        QString page = folder.filePath(QStringLiteral("<odd>/help.htm"));
        if (kind == QStringLiteral("pipe")) {
            page = folder.filePath(QStringLiteral("help.htm"));
            QCOMPARE(mkfifo(QFile::encodeName(page).constData(), 0600), 0);
        } else if (kind == QStringLiteral("folder")) {
            page = folder.filePath(QStringLiteral("help.htm"));
            // A folder with the page's name exists, so a check for existence alone would not be
            // enough to refuse it.
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("help.htm")));
        }

        MainWindowDriver driver;
        const Help help = HelpOf(driver);
        help.window->PageURL = page;
        help.window->show();
        QVERIFY(help.view->Document());
        QVERIFY(help.view->toPlainText().contains(QStringLiteral("Не удалось открыть")));
        QVERIFY(help.view->toPlainText().contains(page));
    }
};

// The moc output is included below because classes with Q_OBJECT are defined in this source file,
// not in a header.
QTEST_MAIN(HelpWindowTest)
#include "helpwindow_test.moc"
