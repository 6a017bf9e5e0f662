// Date lists that outlive the run: the list's context menu, files opened, saved, dropped and
// named at start-up; and the window in Russian whatever the system's language.

#include "filesizelimit.h"
#include "mainwindowdriver.h"
#include "systemcallfaults.h"
#include "ui/datelistfile.h"
#include "version/version.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

#include <sys/stat.h>

namespace {

// Drives the main window as a user would and checks date lists coming in by the context menu, by
// start-up arguments and by drops, and going out by the save dialog. Most tests write a file into
// a temporary folder, build a MainWindowDriver, set up answerers for the menus and dialogs that
// will open, and only then trigger the action. They then compare the list's entries, the
// selection, the chart and the message box text. Two tests also run the command-line calculator on
// the same file, so that both programs agree on what a date line is.
const QString openEntry = QStringLiteral("Открыть список…");
// UseListMenu() picks entries by this exact text, with the single character "…" and not three
// dots, so a change of wording in the menu has to be made here too.
const QString saveEntry = QStringLiteral("Сохранить список…");

// Opens the list's context menu as the right mouse button (or, with `byKey`, the menu key)
// does; `choose` picks an entry by its text, or none. Returns the entries as the menu showed
// them.
QList<MenuEntry> UseListMenu(MainWindowDriver &driver, const QString &choose = {},
                             bool byKey = false)
{
    QList<MenuEntry> entries;
    // Set up before the event is sent: the menu opens, is answered and closes while sendEvent()
    // runs, and nothing here could answer it afterwards.
    AnswerNextMenu(entries, choose);
    if (byKey) {
        driver.list->setFocus(Qt::OtherFocusReason);
        // The menu key goes to the widget with the focus, so the event is sent to the list itself;
        // the mouse event in the other branch goes to the viewport, the part of a scroll area that
        // lies under the mouse.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4),
                                driver.list->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(driver.list, &event);
    } else {
        QWidget *viewport = driver.list->viewport();
        const QPoint at = viewport->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &event);
    }
    // Already filled: sendEvent() delivers the event directly, and the menu has been read through
    // the reference given to AnswerNextMenu() by the time it returns.
    return entries;
}

// Start-up arguments as the system passes them.
QList<QByteArray> NativeArguments(const QStringList &arguments)
{
    // Dates are plain ASCII and come through unchanged; the encoding matters for paths, which
    // openStartupArguments() takes as bytes in the file system's encoding.
    QList<QByteArray> native;
    for (const QString &argument : arguments)
        native << QFile::encodeName(argument);
    return native;
}

// Opens `path` through the list's menu; returns what the message boxes showed.
ErrorBoxSeen OpenThroughMenu(MainWindowDriver &driver, const QString &path)
{
    // Has to live until the menu call below has returned, since the file dialog opens inside that
    // call. The lambda holds `path` by reference, which is sound because the dialog is answered
    // before this function ends.
    const DialogAnswerer<QFileDialog> answerer(
        [&path](QFileDialog *dialog) { ChooseInFileDialog(dialog, path); });
    // A file read without complaint gives a count of 0, so callers check the count even where they
    // expect no message.
    return AnswerErrorBoxes([&driver] { UseListMenu(driver, openEntry); });
}

// Whether the wait cursor was up when the list took its new entries, and whether `window` had
// been painted by then.
class ListAddingWatch : public QObject {
public:
    ListAddingWatch(QWidget &window, DateListBox &list)
    {
        // Only the window's own events are watched, not those of its child widgets. The filter
        // goes when this object is destroyed, so a watch may be shorter-lived than the window.
        window.installEventFilter(this);
        // The signal comes synchronously, in the middle of the insertion, so the lambda sees the
        // cursor as it is at that moment; looking after the read would find it already taken down.
        // Each insertion overwrites both results, so they tell of the latest one.
        connect(list.model(), &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
            // Null when no override cursor is set, hence the test of the pointer before its shape
            // is read.
            const QCursor *cursor = QGuiApplication::overrideCursor();
            waitCursorWhileAdding = cursor && cursor->shape() == Qt::WaitCursor;
            paintedBeforeAdding = painted;
        });
    }

    // Set by the event filter and copied to paintedBeforeAdding at an insertion; a paint that
    // comes after the entries therefore does not count.
    bool painted = false;
    bool waitCursorWhileAdding = false;
    bool paintedBeforeAdding = false;

protected:
    // Notes the paint and returns false, so that the window still receives the event and really
    // paints itself.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

} // namespace

// Qt Test runs each private slot as a test, and one with a partner named with _data once per row
// of it. The tests share the home folder s_home, which has to be left empty by each of them, as
// theSaveDialogOpensInTheFolderLastUsed() checks that nothing is in it.
class DateListTest : public QObject {
    Q_OBJECT

    static inline QTemporaryDir s_home;

public:
    // The file dialogs start in the user's folders: give them an empty home of their own.
    static void initMain()
    {
        // QTEST_MAIN calls initMain() before it creates the application, so the variables are in
        // place before Qt looks up any standard folder. s_home is a static member and exists by
        // then.
        qputenv("HOME", s_home.path().toLocal8Bit());
        // Kept inside the home as well, so that a settings file written by mistake would show up
        // when the home is checked for being empty.
        qputenv("XDG_CONFIG_HOME", (s_home.path() + QStringLiteral("/.config")).toLocal8Bit());
    }

private slots:
    // Runs once, after the application object exists and before the first test.
    void initTestCase() { PrepareApplication(); }

    void theMenuOffersSaveOnlyWithEntries()
    {
        MainWindowDriver driver;
        QList<MenuEntry> entries = UseListMenu(driver);
        // Five entries: open, save and the three commands of the chart. Both ways of opening the
        // menu, by mouse here and by key below, have to show the same number.
        QCOMPARE(entries.size(), 5);
        QCOMPARE(entries[0].text, openEntry);
        QCOMPARE(entries[1].text, saveEntry);
        QVERIFY(entries[0].enabled);
        QVERIFY(!entries[1].enabled);

        driver.pickAndAdd(QDate(1985, 7, 5));
        entries = UseListMenu(driver, {}, true);
        QCOMPARE(entries.size(), 5);
        QVERIFY(entries[0].enabled);
        QVERIFY(entries[1].enabled);
    }

    // The chart never takes the keyboard, so its commands are in the list's menu too, which
    // Shift+F10 opens as the menu key does; without a chart they are disabled.
    void theListMenuCarriesTheChartCommands()
    {
        const QStringList chartEntries{"Копировать изображение", "Сохранить как…", "Печать…"};
        MainWindowDriver driver;
        QList<MenuEntry> entries = UseListMenu(driver);
        // The chart commands follow open and save, so they start at index 2. value() gives a
        // default entry when the menu is too short, which makes the comparison fail instead of
        // reading past the end.
        for (int i = 0; i < chartEntries.size(); ++i) {
            QCOMPARE(entries.value(2 + i).text, chartEntries[i]);
            QVERIFY(!entries.value(2 + i).enabled);
        }

        // A window manager gives the window back the keyboard once the menu has closed; the
        // offscreen platform leaves no window active.
        driver.window->activateWindow();
        // Activation arrives through the event loop, so it is waited for. Key presses go to the
        // focus widget of the active window, and the Shift+F10 below would otherwise reach
        // nothing.
        QTRY_VERIFY(driver.window->isActiveWindow());
        driver.pickAndAdd(QDate(1985, 7, 5));
        MainWindowDriver::settle();
        QVERIFY(driver.list->hasFocus());
        // Emptied first, so that an image found at the end can only have come from the menu
        // command.
        QGuiApplication::clipboard()->clear();
        entries.clear();
        // Called directly rather than through UseListMenu(), because the menu has to open from a
        // real key press here, not from a context menu event made by the test.
        AnswerNextMenu(entries, chartEntries[0]);
        MainWindowDriver::press(QStringLiteral("Shift+F10"));
        QCOMPARE(entries.size(), 5);
        for (const MenuEntry &entry : entries)
            QVERIFY(entry.enabled);
        // The copied image has the chart's size in pixels, which shows that the whole chart was
        // taken and that the command ran on this window's chart.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), driver.chart->size());
    }

    void opensEveryFormOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        // The test adds this date by hand before it opens the file, so each expected list starts
        // with it.
        const QStringList listed{"05.07.1985"};
        QTest::newRow("date text") << QByteArray("01.03.1999\n31.12.2005\n")
                                   << listed + QStringList{"01.03.1999", "31.12.2005"};
        QTest::newRow("ISO dates") << QByteArray("1999-03-01\n2005-12-31")
                                   << listed + QStringList{"01.03.1999", "31.12.2005"};
        QTest::newRow("blanks and empty lines")
            << QByteArray("\n  01.03.1999\t\n\n \t \n\t1999-03-02  \n\n")
            << listed + QStringList{"01.03.1999", "02.03.1999"};
        // The literal is split after the mark because a hex escape takes as many hex digits as
        // follow it: "\xBF01" would be read as one escape and not as a byte and the text "01".
        QTest::newRow("BOM and CRLF") << QByteArray("\xEF\xBB\xBF"
                                                    "01.03.1999\r\n1999-03-02\r\n")
                                      << listed + QStringList{"01.03.1999", "02.03.1999"};
        // Of the five lines two are added. The second and third are the date already listed, in
        // both forms, and the fourth is the first line again in ISO form; dates are compared, not
        // their text.
        QTest::newRow("repeats of the list and of the file")
            << QByteArray("01.03.1999\n1985-07-05\n05.07.1985\n1999-03-01\n02.03.1999\n")
            << listed + QStringList{"01.03.1999", "02.03.1999"};
        QTest::newRow("empty file") << QByteArray() << listed;
        QTest::newRow("earliest and latest dates")
            << QByteArray("01.01.0001\n9999-12-31\n")
            << listed + QStringList{"01.01.0001", "31.12.9999"};
        // The year stays 50 and is not moved into the 1900s, as Qt does with two-digit years in
        // some formats.
        QTest::newRow("a year below 100")
            << QByteArray("05.07.0050\n") << listed + QStringList{"05.07.0050"};
    }

    void opensEveryFormOfTheFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("family.txt"));
        QVERIFY(WriteTestFile(path, text));
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        // Moved off the date just added, so that an opening that set the picker to the listed date
        // or to one from the file would be noticed below.
        driver.picker->setDate(QDate(1990, 1, 1));
        // Taken after the date was added, which itself draws the chart; the comparison at the end
        // then shows that opening the file caused no further drawing.
        const int drawings = driver.drawings->count();

        const ErrorBoxSeen seen = OpenThroughMenu(driver, path);
        QCOMPARE(seen.count, 0);
        QCOMPARE(driver.entries(), expected);
        // Opening adds and nothing more: the selection, the picker and the chart stay.
        QCOMPARE(driver.selectedRow(), 0);
        QCOMPARE(driver.chartedDate(), QStringLiteral("05.07.1985"));
        QCOMPARE(driver.picker->date(), QDate(1990, 1, 1));
        QCOMPARE(driver.drawings->count(), drawings);
    }

    // Opened into an empty list, nothing is selected and the focus mark stands on the first
    // entry. Every movement key selects the entry it lands on and draws it: Down the one under
    // the mark, and Up and Home that one too, though the mark stays where it is.
    void theFirstMovementKeyAfterOpeningSelects_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("row");
        QTest::newRow("Down") << QStringLiteral("Down") << 0;
        QTest::newRow("Up") << QStringLiteral("Up") << 0;
        QTest::newRow("Home") << QStringLiteral("Home") << 0;
        QTest::newRow("End") << QStringLiteral("End") << 2;
    }

    void theFirstMovementKeyAfterOpeningSelects()
    {
        QFETCH(QString, key);
        QFETCH(int, row);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("family.txt"));
        QVERIFY(WriteTestFile(path, "01.03.1999\n02.03.1999\n03.03.1999\n"));
        MainWindowDriver driver;
        QCOMPARE(OpenThroughMenu(driver, path).count, 0);
        // Opening through the menu selects nothing, unlike opening by start-up arguments, which
        // selects the last entry.
        QCOMPARE(driver.selectedRow(), -1);
        // Back from the file dialog, as the window manager hands the window the keyboard again.
        driver.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(driver.window));
        // The list is entered by Tab from the picker, so it gets the focus as it does for a
        // keyboard user and the mark is where Qt puts it, not where a test call might set it.
        driver.picker->setFocus(Qt::OtherFocusReason);
        MainWindowDriver::press(QStringLiteral("Tab"));
        QVERIFY(driver.list->hasFocus());
        MainWindowDriver::press(key);
        QCOMPARE(driver.selectedRow(), row);
        QCOMPARE(driver.chartedDate(), driver.entries().at(row));
        // One drawing in all: the opening drew nothing and the key drew once.
        QCOMPARE(driver.drawings->count(), 1);
        // From there on each Down takes the next entry.
        for (int next = row + 1; next < 3; ++next) {
            MainWindowDriver::press(QStringLiteral("Down"));
            QCOMPARE(driver.selectedRow(), next);
        }
    }

    // A list longer than the box: the keys, the wheel and the mouse reach every entry, and the
    // selected one is scrolled into view.
    void aLongListScrollsToWhatIsSelected()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("family.txt"));
        QByteArray text;
        // 1900 was not a leap year, so January to April give 31 + 28 + 31 + 30 = 120 different
        // dates, the last of them at row 119.
        for (QDate date(1900, 1, 1); date.year() == 1900 && date.month() < 5;
             date = date.addDays(1))
            text += date.toString(QStringLiteral("dd.MM.yyyy\n")).toLatin1();
        QVERIFY(WriteTestFile(path, text));
        MainWindowDriver driver;
        driver.window->openStartupArguments({QFile::encodeName(path)});
        const int last = driver.list->count() - 1;
        QCOMPARE(last, 119);
        // Start-up opening selects the last entry, which puts the list at its far end before any
        // key is pressed.
        QCOMPARE(driver.selectedRow(), last);

        // The row's whole rectangle has to lie within the viewport, so a row cut by the edge does
        // not count as shown.
        const auto isShown = [&driver](int row) {
            const QRect rect = driver.list->visualRect(driver.list->model()->index(row, 0));
            return driver.list->viewport()->rect().contains(rect);
        };
        QVERIFY(isShown(last));
        QVERIFY(!isShown(0));
        MainWindowDriver::press(QStringLiteral("Home"));
        QCOMPARE(driver.selectedRow(), 0);
        QVERIFY(isShown(0));
        MainWindowDriver::press(QStringLiteral("PgDown"));
        const int pageEnd = driver.selectedRow();
        // The first PgDown stops at the last row that is visible together with row 0, so the list
        // has not scrolled yet. The second one goes beyond it and pushes row 0 out of sight.
        QVERIFY2(pageEnd > 10 && isShown(pageEnd) && isShown(0),
                 qPrintable(QString::number(pageEnd)));
        MainWindowDriver::press(QStringLiteral("PgDown"));
        QVERIFY(driver.selectedRow() > pageEnd && isShown(driver.selectedRow()) && !isShown(0));

        // The wheel scrolls without selecting; a click then picks the entry under the mouse.
        QWidget *viewport = driver.list->viewport();
        // The row at the upper edge of the viewport; comparing it before and after the wheel event
        // tells how far the list has moved without asking the scroll bar.
        const int topBefore = driver.list->indexAt(QPoint(5, 2)).row();
        // An angle of -120 is one notch of an ordinary wheel turned towards the user, which moves
        // the list down.
        QWheelEvent wheel(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        const int top = driver.list->indexAt(QPoint(5, 2)).row();
        QVERIFY2(top > topBefore, qPrintable(QStringLiteral("%1 %2").arg(topBefore).arg(top)));
        QVERIFY(isShown(top));
        driver.clickRow(top + 1);
        QCOMPARE(driver.selectedRow(), top + 1);
        QCOMPARE(driver.chartedDate(), driver.entries().at(top + 1));

        // A new entry goes to the end, and the list shows it.
        driver.pickAndAdd(QDate(1985, 7, 5));
        // The date is not among those of 1900, so it is appended as row 120 and not dropped as a
        // repeat.
        QCOMPARE(driver.selectedRow(), last + 1);
        QVERIFY(isShown(last + 1));
        // Looks the row up by position as well: the point in the middle of its rectangle has to
        // lead back to the same row.
        QCOMPARE(driver.list
                     ->indexAt(
                         driver.list->visualRect(driver.list->model()->index(last + 1, 0)).center())
                     .row(),
                 last + 1);
    }

    void reportsLinesWithoutADate_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad lines among good ones")
            << QByteArray("01.03.1999\nabc\n31.02.2001\n\n1999-03-02\n")
            << QStringList{"01.03.1999", "02.03.1999"}
            << QStringLiteral("строки без допустимой даты не добавлены (2):\n"
                              "строка 2: «abc»\nстрока 3: «31.02.2001»");
        QTest::newRow("control characters escaped, long lines cut")
            << QByteArray("x\ty\x1b[2J\n\xE2\x80\xAE"
                          "abc\n") +
                   QByteArray(100, 'z') + "\n01.03.1999\n"
            << QStringList{"01.03.1999"}
            << QStringLiteral("(3):\nстрока 1: «x\\ty\\x1B[2J»\nстрока 2: «\\u202Eabc»\n"
                              "строка 3: «%1...»")
                   .arg(QString(64, QLatin1Char('z')));
        QTest::newRow("hiders beyond the first plane")
            << QByteArray("a\xF3\xA0\x80\x81\xF3\xA0\x81\x81"
                          "b\xF0\x9B\xB2\xA0\xF0\x9D\x85\xB3\n")
            << QStringList{}
            << QStringLiteral("строка 1: «a\\U000E0001\\U000E0041b\\U0001BCA0\\U0001D173»");
        // The part of the line that is kept holds blanks only, and these are trimmed from the
        // message, so nothing but the dots remains. The rest of the long line must not be taken
        // for a line of its own: its date is not added, and the next line is read as usual.
        QTest::newRow("a date with more blanks before it than a line can hold")
            << QByteArray(5000, ' ') + "01.03.1999\n02.03.1999\n"
            << QStringList{"02.03.1999"} << QStringLiteral("(1):\nстрока 1: «...»");
        QTest::newRow("markup is no markup")
            << QByteArray("<img src=/dev/zero>\n<a href=\"http://example.org\">x</a>\n")
            << QStringList{}
            << QStringLiteral("строка 1: «<img src=/dev/zero>»\n"
                              "строка 2: «<a href=\"http://example.org\">x</a>»");
        // Seven lines are counted, but only a to e are named, and a line with "…" stands for f and
        // g. This keeps the message box small however bad the file is.
        QTest::newRow("only the first five named")
            << QByteArray("a\nb\nc\nd\ne\nf\ng\n") << QStringList{}
            << QStringLiteral("(7):\nстрока 1: «a»\nстрока 2: «b»\nстрока 3: «c»\nстрока 4: "
                              "«d»\nстрока 5: «e»\n…");
        // The year 0 is refused, while the first day of the year 1 on the next line is accepted,
        // which pins the lower limit from both sides.
        QTest::newRow("the year 0")
            << QByteArray("0000-12-31\n01.01.0001\n") << QStringList{"01.01.0001"}
            << QStringLiteral("(1):\nстрока 1: «0000-12-31»");
        QTest::newRow("a BOM that does not start the file")
            << QByteArray("01.03.1999\n\xEF\xBB\xBF"
                          "02.03.1999\n")
            << QStringList{"01.03.1999"} << QStringLiteral("строка 2: «\\uFEFF02.03.1999»");
    }

    void reportsLinesWithoutADate()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("family.txt"));
        QVERIFY(WriteTestFile(path, text));
        MainWindowDriver driver;

        const ErrorBoxSeen seen = OpenThroughMenu(driver, path);
        QCOMPARE(driver.entries(), expected);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.title, QStringLiteral(TARVENIS_APPLICATION_TITLE));
        // Only the start and one part of the text are compared, so a row may give just the piece
        // that matters to it. The path has to stand in front of the list of bad lines.
        QVERIFY2(seen.text.startsWith(QStringLiteral("Файл «%1»: ").arg(path)),
                 qPrintable(seen.text));
        QVERIFY2(seen.text.contains(message), qPrintable(seen.text));
    }

    // A line that holds no date, text or not, is named with its bytes escaped, and the dates
    // around it are read, as the calculator reads them; a file too large for a list is refused
    // whole.
    void readsTheDatesAroundLinesThatAreNotText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("message"); // PATH stands for the file's path
        const QStringList both{"05.07.1985", "01.03.1999", "02.03.1999"};
        const QString lineTwo =
            QStringLiteral("Файл «PATH»: строки без допустимой даты не добавлены (1):\nстрока 2: ");
        // The length is given because the constructor would otherwise stop at the NUL byte: 11
        // bytes for the first line, 2 for the NUL and its newline and 11 for the last line make
        // 24.
        QTest::newRow("NUL byte") << QByteArray("01.03.1999\n\0\n02.03.1999\n", 24) << both
                                  << lineTwo + QStringLiteral("«\\x00»");
        QTest::newRow("a note in Windows-1251")
            << QByteArray("01.03.1999\n\xC4\xE5\xE4\n02.03.1999\n") << both
            << lineTwo + QStringLiteral("«\\xC4\\xE5\\xE4»");
        QTest::newRow("a sequence cut by the end of the file")
            << QByteArray("01.03.1999\n\xF3") << QStringList{"05.07.1985", "01.03.1999"}
            << lineTwo + QStringLiteral("«\\xF3»");
        // Ten characters of date and 4086 blanks make a line of 4096 bytes. The three bytes of the
        // mark come on top and must not count, or the date would be lost; the empty message stands
        // for no message box.
        QTest::newRow("a byte-order mark before a date line of the longest length")
            << QByteArray("\xEF\xBB\xBF"
                          "01.03.1999" +
                          QByteArray(4086, ' ') + "\n02.03.1999")
            << both << QString();
        QByteArray huge;
        // 400,000 lines of 11 bytes are 4,400,000 bytes, more than 4 MB even when counted as
        // 4,194,304. The file holds a valid date, so its absence from the expected list shows that
        // nothing was taken from it.
        for (int i = 0; i < 400'000; ++i)
            huge += "01.03.1999\n";
        QTest::newRow("larger than a few megabytes")
            << huge << QStringList{"05.07.1985"}
            << QStringLiteral("Не удалось открыть файл «PATH»: файл больше 4\u00A0МБ.");
    }

    void readsTheDatesAroundLinesThatAreNotText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("family.txt"));
        QVERIFY(WriteTestFile(path, text));
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));

        const ErrorBoxSeen seen = OpenThroughMenu(driver, path);
        QCOMPARE(driver.entries(), expected);
        QCOMPARE(seen.count, message.isEmpty() ? 0 : 1);
        // replace() changes the local copy of the message, so it comes after the line that asks
        // whether it was empty. The whole text is compared here, not a part of it.
        QCOMPARE(seen.text, message.replace(QStringLiteral("PATH"), path));
    }

    // The window and the calculator read the same odd files alike: the same dates taken, the same
    // lines named, with the same escapes.
    void readsOddFilesAsTheCalculatorDoes_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray mark = "\xEF\xBB\xBF";
        QTest::newRow("a byte-order mark before a date line of the longest length")
            << mark + "05.07.1985" + QByteArray(4086, ' ') + "\n" + mark + "25.12.1979\n";
        // With the 4086 blanks of the row above the line has exactly 4096 bytes after the mark;
        // here it has 4097, and both programs have to draw the limit at the same byte.
        QTest::newRow("a line one byte longer after the mark")
            << mark + "05.07.1985" + QByteArray(4087, ' ') + "\n25.12.1979";
        QTest::newRow("a note in Windows-1251")
            << QByteArray("05.07.1985\r\n\xC4\xE0\xF2\xFB \xF0\xEE\xE6\xE4\xE5\xED\xE8\xFF:"
                          "\r\n25.12.1979\r\n");
        QTest::newRow("format characters of Unicode 14 and 15")
            << QByteArray("\u0890\u08E2 05.07.1985\n\U000110CD\n\U00013430x\n25.12.1979\n");
        QTest::newRow("a stack of combining marks")
            << "05.07.1985\na" + QByteArray("\u0301").repeated(10) + "b\n\u0301\n";
        QTest::newRow("controls and direction marks")
            << QByteArray("\x1B[31m05.07.1985\n\u202E5891.70.50\n\u200B\n25.12.1979\n");
        // The length covers 11 bytes of the date line, then NUL, "x" and a newline, then F3: 15 in
        // all.
        QTest::newRow("NUL and a sequence cut by the end")
            << QByteArray("05.07.1985\n\0x\n\xF3", 15);
        QTest::newRow("a long line among dates in every form")
            << "5.7.1985\n1979-12-25\n" + QByteArray(5000, 'x') + "\n31.02.2001\n  29.07.4000  \n";
        QTest::newRow("blank lines and no final newline")
            << QByteArray("\n \t\n05.07.1985\n\n25.12.1979");
    }

    void readsOddFilesAsTheCalculatorDoes()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("odd.txt"));
        QVERIFY(WriteTestFile(path, text));

        // The reader is used without a window, given the same limits as the picker, so this test
        // compares the reading alone.
        DateListReader reader(DatePicker::minimumDate(), DatePicker::maximumDate());
        reader.readFile(QFile::encodeName(path));
        QStringList windowDates;
        for (const QDate &date : reader.dates())
            windowDates << date.toString(QStringLiteral("dd.MM.yyyy"));
        QStringList windowLines;
        // Each match is reduced to the line number and the escaped text, as in "2 abc", since the
        // wording around them differs between the programs. The window names five bad lines at
        // most; no row above has more than three, so the lists can be compared in full.
        static const QRegularExpression named(QStringLiteral("^строка (\\d+): «(.*)»$"),
                                              QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch &line : named.globalMatch(reader.problems()))
            windowLines << line.captured(1) + QLatin1Char(' ') + line.captured(2);

        QProcess calculator;
        calculator.setStandardInputFile(path);
        calculator.start(QStringLiteral(TARVENIS_DIGITS_PATH), {QStringLiteral("--format=csv")});
        QVERIFY(calculator.waitForFinished());
        QStringList calculatorDates;
        const QList<QByteArray> rows = calculator.readAllStandardOutput().split('\n');
        // Leaves out the header and the empty piece after the final newline: a header and two
        // dates split into four parts, of which mid(1, 2) keeps the dates. The text before the
        // first comma is the date.
        for (const QByteArray &row : rows.mid(1, rows.size() - 2))
            calculatorDates << QString::fromUtf8(row.left(row.indexOf(',')));
        QStringList calculatorLines;
        static const QRegularExpression reported(
            QStringLiteral("^tarvenis-digits: line (\\d+): '(.*)' is not a valid date$"),
            QRegularExpression::MultilineOption);
        const QString errors = QString::fromUtf8(calculator.readAllStandardError());
        for (const QRegularExpressionMatch &line : reported.globalMatch(errors))
            calculatorLines << line.captured(1) + QLatin1Char(' ') + line.captured(2);

        // Guards the comparisons below: if the calculator printed nothing, two empty lists could
        // agree without having tested anything. Each row therefore needs at least one valid date.
        QVERIFY(!calculatorDates.isEmpty());
        QCOMPARE(windowDates, calculatorDates);
        QCOMPARE(windowLines, calculatorLines);
        // Bad lines make the calculator end with 1 although it has printed the good dates.
        QCOMPARE(calculator.exitCode(), calculatorLines.isEmpty() ? 0 : 1);
    }

    void savesWhatItReadsBackAndTheCalculatorReads_data()
    {
        QTest::addColumn<bool>("hasDocuments");
        QTest::newRow("no Documents folder: home") << false;
        QTest::newRow("Documents folder") << true;
    }

    void savesWhatItReadsBackAndTheCalculatorReads()
    {
        QFETCH(bool, hasDocuments);
        const QDir home(s_home.path());
        const QString documents = home.filePath(QStringLiteral("Documents"));
        if (hasDocuments)
            QVERIFY(home.mkpath(documents));
        // The folder is removed even when a check below ends the test early. Left behind, it would
        // change the proposed folder for later tests and break the check that the home is empty.
        const auto removeDocuments =
            qScopeGuard([&documents] { QDir(documents).removeRecursively(); });
        QTemporaryDir folder;
        MainWindowDriver driver;
        for (const QDate &date : {QDate(1985, 7, 5), QDate(1979, 12, 25), QDate(4000, 7, 29)})
            driver.pickAndAdd(date);

        QString proposed;
        {
            // Confined to this block, so that it is gone before OpenThroughMenu() below sets up an
            // answerer of its own for the next file dialog.
            const DialogAnswerer<QFileDialog> answerer([&proposed, &folder](QFileDialog *dialog) {
                // Read before ChooseInFileDialog() replaces it, as this is the name the window
                // itself proposes.
                proposed = dialog->selectedFiles().value(0);
                // Chosen without an extension; the file is then looked for as family.txt, so the
                // saving has to add ".txt" itself.
                ChooseInFileDialog(dialog, folder.filePath(QStringLiteral("family")));
            });
            const ErrorBoxSeen seen =
                AnswerErrorBoxes([&driver] { UseListMenu(driver, saveEntry); });
            QCOMPARE(seen.count, 0);
        }
        QCOMPARE(proposed,
                 QDir(hasDocuments ? documents : home.path()).filePath(QStringLiteral("даты.txt")));
        const QString saved = folder.filePath(QStringLiteral("family.txt"));
        // One date per line in the order of the list, which is the order of adding and not of the
        // calendar, with a newline after the last one too.
        QCOMPARE(ReadTestFile(saved), QByteArray("05.07.1985\n25.12.1979\n29.07.4000\n"));

        // Read back into an empty list: the same entries in the same order.
        driver.clickClear();
        QCOMPARE(OpenThroughMenu(driver, saved).count, 0);
        QCOMPARE(driver.entries(), (QStringList{"05.07.1985", "25.12.1979", "29.07.4000"}));

        QProcess calculator;
        calculator.setStandardInputFile(saved);
        calculator.start(QStringLiteral(TARVENIS_DIGITS_PATH), {QStringLiteral("--format=csv")});
        QVERIFY(calculator.waitForFinished());
        QCOMPARE(calculator.exitCode(), 0);
        const QList<QByteArray> rows = calculator.readAllStandardOutput().split('\n');
        QCOMPARE(rows.size(), 5); // a header, three dates, and the empty rest after the last
        // Only the first two columns are compared, so the columns after them may change without
        // breaking this test. Row 3 is the last date, since row 0 is the header.
        QVERIFY(rows[1].startsWith("05.07.1985,1006395,"));
        QVERIFY(rows[3].startsWith("29.07.4000,11628000,"));
    }

    // The next save starts where the last one went, for this run only: nothing is written to
    // remember it.
    void theSaveDialogOpensInTheFolderLastUsed()
    {
        QTemporaryDir folder;
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        QStringList proposed;
        // One answerer serves both saves. The proposal is stored before the name is built, so the
        // size is already 1 and then 2, and the files are list1.txt and list2.txt.
        const DialogAnswerer<QFileDialog> answerer([&proposed, &folder](QFileDialog *dialog) {
            proposed << dialog->selectedFiles().value(0);
            ChooseInFileDialog(dialog,
                               folder.filePath(QStringLiteral("list%1.txt").arg(proposed.size())));
        });
        UseListMenu(driver, saveEntry);
        UseListMenu(driver, saveEntry);
        QCOMPARE(proposed.size(), 2);
        // The folder is remembered but not the file name: the second dialog proposes the usual
        // name again, not list1.txt.
        QCOMPARE(proposed[1], folder.filePath(QStringLiteral("даты.txt")));
        QVERIFY(
            QDir(s_home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // A disk that fills part-way through the save gives the same reason as one full from the
    // start; one that fills behind the file system tells it only when the file is synced.
    void aFailedSaveLeavesTheOldFileAndIsReported_data()
    {
        QTest::addColumn<int>("roomLeft"); // -1: no limit
        QTest::addColumn<bool>("syncFails");
        QTest::addColumn<int>("error");
        QTest::newRow("no room at all") << 0 << false << EFBIG;
        // The list is 11 bytes long, so with room for 4 the write starts and then fails.
        QTest::newRow("room for part of the list") << 4 << false << EFBIG;
        QTest::newRow("the sync finds no room") << -1 << true << ENOSPC;
    }

    void aFailedSaveLeavesTheOldFileAndIsReported()
    {
        QFETCH(int, roomLeft);
        QFETCH(bool, syncFails);
        QFETCH(int, error);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("family.txt"));
        QVERIFY(WriteTestFile(path, "01.03.1999\n"));
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));

        const DialogAnswerer<QFileDialog> answerer(
            [&path](QFileDialog *dialog) { ChooseInFileDialog(dialog, path); });
        // The file dialog asks before it replaces the file, and the user says yes; then comes
        // the report.
        ErrorBoxSeen seen;
        const DialogAnswerer<QMessageBox> boxes([&seen](QMessageBox *box) {
            // Tells the two boxes apart: the question about replacing the file has a Yes button,
            // while for the report button() returns null. Only the report is counted and kept.
            if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
                yes->click();
                return;
            }
            seen.text = box->text();
            seen.icon = box->icon();
            ++seen.count;
            box->button(QMessageBox::Ok)->click();
        });
        {
            // The optionals are filled only for the rows that need them and are emptied at the end
            // of the block, so the limit and the fault cover the save and not the reading of the
            // file afterwards.
            std::optional<FileSizeLimit> fullDisk;
            if (roomLeft >= 0)
                fullDisk.emplace(static_cast<rlim_t>(roomLeft));
            std::optional<SystemCallFault> fullBehindTheFileSystem;
            if (syncFails)
                fullBehindTheFileSystem.emplace(SystemCall::Sync, error,
                                                folder.path().toStdString());
            UseListMenu(driver, saveEntry);
        }
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.text, QStringLiteral("Не удалось сохранить файл «%1»: %2.")
                                .arg(path, qt_error_string(error)));
        // The old date is still there; a save that had gone through would have left 05.07.1985 in
        // its place.
        QCOMPARE(ReadTestFile(path), QByteArray("01.03.1999\n"));
        // Hidden files are listed as well, so that a half-written temporary file left beside the
        // old one would be found.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"family.txt"});
    }

    // A read that takes a while shows how far it has come; cancelled, it leaves the list as it
    // was.
    void aLongReadShowsProgressAndCanBeCancelled()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("long.txt"));
        QByteArray text;
        // Lines of 11 bytes bring the text to 4,000,007 bytes, just past the bound of the loop but
        // still under the size at which a list is refused. A larger bound could turn this into a
        // test of that refusal.
        for (QDate date(1000, 1, 1); text.size() < 4'000'000; date = date.addDays(1))
            text += date.toString(QStringLiteral("dd.MM.yyyy\n")).toLatin1();
        QVERIFY(WriteTestFile(path, text));
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        // Named over and over: far more than half a second of reading on any machine.
        const QList<QByteArray> arguments(200, QFile::encodeName(path));

        QString label;
        const DialogAnswerer<QProgressDialog> cancel([&label](QProgressDialog *progress) {
            label = progress->labelText();
            // The progress dialog's only push button is the one that cancels.
            progress->findChild<QPushButton *>()->click();
        });
        const ErrorBoxSeen seen = AnswerErrorBoxes(
            [&driver, &arguments] { driver.window->openStartupArguments(arguments); });
        QCOMPARE(label, QStringLiteral("Чтение списков дат…"));
        // Not even the files read before the cancelling leave anything in the list: the dates are
        // added together or not at all.
        QCOMPARE(driver.entries(), QStringList{"05.07.1985"});
        QCOMPARE(driver.chartedDate(), QStringLiteral("05.07.1985"));
        QCOMPARE(seen.count, 0);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void startsWithTheArgumentsDatesAndFiles_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("dates") << QStringList{"05.07.1985", "1979-12-25"}
                               << QStringList{"05.07.1985", "25.12.1979"} << QStringList{};
        QTest::newRow("dates and a file, repeats left out")
            << QStringList{"05.07.1985", "FOLDER/family.txt", "1999-03-02"}
            << QStringList{"05.07.1985", "01.03.1999", "02.03.1999"} << QStringList{};
        // Three bad arguments are all named, each in its own paragraph, and the good dates around
        // them are still added. The folder exists, so it gets a reason of its own instead of being
        // called no file.
        QTest::newRow("bad arguments among good ones")
            << QStringList{"31.02.2001", "05.07.1985", "FOLDER/missing.txt", "FOLDER", "1979-12-25"}
            << QStringList{"05.07.1985", "25.12.1979"}
            << QStringList{"«31.02.2001» — не допустимая дата и не файл.",
                           "«FOLDER/missing.txt» — не допустимая дата и не файл.",
                           "Не удалось открыть файл «FOLDER»: это папка."};
        QTest::newRow("bad files among good ones")
            << QStringList{"FOLDER/pipe", "05.07.1985", "FOLDER/bad.txt"}
            << QStringList{"05.07.1985", "01.03.1999"}
            << QStringList{"Не удалось открыть файл «FOLDER/pipe»: это не обычный файл.",
                           "Файл «FOLDER/bad.txt»: строки без допустимой даты не добавлены "
                           "(1):\nстрока 2: «abc»"};
        // Three of the five bad arguments are named and the remaining two are only counted.
        QTest::newRow("many bad arguments: the first few named")
            << QStringList{"a", "b", "c", "05.07.1985", "d", "e"} << QStringList{"05.07.1985"}
            << QStringList{"«a» — не допустимая дата и не файл.",
                           "«b» — не допустимая дата и не файл.",
                           "«c» — не допустимая дата и не файл.", "и ещё 2"};
        QTest::newRow("a long argument cut")
            << QStringList{QString(3000, QLatin1Char('x')), "05.07.1985"}
            << QStringList{"05.07.1985"}
            << QStringList{QStringLiteral("«%1...» — не допустимая дата и не файл.")
                               .arg(QString(64, QLatin1Char('x')))};
    }

    void startsWithTheArgumentsDatesAndFiles()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, reported);
        QTemporaryDir folder;
        QVERIFY(WriteTestFile(folder.filePath(QStringLiteral("family.txt")),
                              "05.07.1985\n01.03.1999\n1999-03-02\n"));
        // The one good date in this file is expected in the list even though its second line is
        // reported.
        QVERIFY(WriteTestFile(folder.filePath(QStringLiteral("bad.txt")), "01.03.1999\nabc\n"));
        // A named pipe with no writer would hold the window for ever in open().
        QCOMPARE(
            mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe"))).constData(), 0600),
            0);
        // The temporary folder's path is known only now, so the rows write FOLDER for it.
        // Arguments and messages both have to be filled in, or the two would not match.
        arguments.replaceInStrings(QStringLiteral("FOLDER"), folder.path());
        reported.replaceInStrings(QStringLiteral("FOLDER"), folder.path());
        MainWindowDriver driver;

        const ErrorBoxSeen seen = AnswerErrorBoxes([&driver, &arguments] {
            driver.window->openStartupArguments(NativeArguments(arguments));
        });
        QCOMPARE(driver.entries(), expected);
        QCOMPARE(driver.selectedRow(), expected.size() - 1);
        // last() needs a non-empty list, so each row has to expect at least one entry.
        QCOMPARE(driver.chartedDate(), expected.last());
        // However many dates and files were named, the chart is drawn once, for the last entry,
        // and not for each one added.
        QCOMPARE(driver.drawings->count(), 1);
        // The window's focus; a message box, while shown, holds the keyboard itself.
        QCOMPARE(driver.window->focusWidget(), driver.list);
        QCOMPARE(seen.count, reported.isEmpty() ? 0 : 1);
        // All that went wrong is gathered into one box, its parts separated by a blank line. With
        // nothing to report both sides are empty.
        QCOMPARE(seen.text, reported.join(QStringLiteral("\n\n")));
    }

    // Named at start-up, a list is read once the window has been painted, so the window is not
    // blank while a long one is read.
    void startUpListsAreReadOnceTheWindowIsPainted()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("family.txt"));
        QVERIFY(WriteTestFile(path, "01.03.1999\n02.03.1999\n"));
        // The window is made without MainWindowDriver, so that the watch is in place before show()
        // and cannot miss the first paint.
        const ApplicationWindows windows = CreateWindows();
        auto *list = windows.frmMain->findChild<DateListBox *>(QStringLiteral("ListBox1"));
        const ListAddingWatch watch(*windows.frmMain, *list);
        windows.frmMain->show();
        windows.frmMain->openStartupArgumentsWhenPainted({QFile::encodeName(path)});
        // The call only arranges the reading: nothing has been added when it returns, and the
        // entries come later, from the event loop that QTRY_COMPARE runs.
        QCOMPARE(list->count(), 0);
        QTRY_COMPARE(list->count(), 2);
        QVERIFY(watch.paintedBeforeAdding);
        QCOMPARE(list->selectedRow(), 1);
    }

    // Each way of reading a list puts up the wait cursor while it reads, and takes it down.
    void readsUnderTheWaitCursor_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("menu") << "menu";
        QTest::newRow("start-up") << "start-up";
        QTest::newRow("drop") << "drop";
    }

    void readsUnderTheWaitCursor()
    {
        QFETCH(QString, way);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("family.txt"));
        QVERIFY(WriteTestFile(path, "01.03.1999\nabc\n"));
        MainWindowDriver driver;
        // Created after the driver and destroyed before it, as it refers to the driver's window
        // and list.
        const ListAddingWatch watch(*driver.window, *driver.list);
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(path)});
        const ErrorBoxSeen seen = AnswerErrorBoxes([&] {
            if (way == QLatin1String("menu")) {
                OpenThroughMenu(driver, path);
            } else if (way == QLatin1String("start-up")) {
                driver.window->openStartupArguments({QFile::encodeName(path)});
            } else {
                QVERIFY(driver.dropOnList(dropped));
            }
            // Waits inside the lambda so that the message box is still answered if the read
            // happens only after the triggering call has returned. A check that fails here leaves
            // the lambda, not the test function, but the failure is recorded.
            QTRY_COMPARE(driver.entries(), QStringList{"01.03.1999"});
        });
        QVERIFY(watch.waitCursorWhileAdding);
        // Not over the message of the line that could not be read, nor after it.
        QCOMPARE(seen.count, 1);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void startsAsAlwaysWithoutArguments()
    {
        MainWindowDriver driver;
        const ErrorBoxSeen seen =
            AnswerErrorBoxes([&driver] { driver.window->openStartupArguments({}); });
        QCOMPARE(seen.count, 0);
        QCOMPARE(driver.list->count(), 0);
        QCOMPARE(driver.selectedRow(), -1);
        QCOMPARE(driver.chartedDate(), QString());
        QCOMPARE(driver.drawings->count(), 0);
        // Without a list to show, the keyboard stays with the picker; with arguments it goes to
        // the list instead.
        QVERIFY(driver.picker->hasFocus());
    }

    // A file name is outside text as much as a line: escaped, cut, and never taken as markup.
    void namesFilesSafely_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("markup") << QStringLiteral("<b>zero.txt") << QStringLiteral("<b>zero.txt");
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202Etxt.exe") << QStringLiteral("\\u202Etxt.exe");
        QTest::newRow("newline") << QStringLiteral("a\nb.txt") << QStringLiteral("a\\nb.txt");
        // The window must not treat a name as a template: if the message were filled in by one
        // arg() call after another, "%2" in the name would be replaced by the next value.
        QTest::newRow("arg() markers") << QStringLiteral("%2%3.txt") << QStringLiteral("%2%3.txt");
    }

    void namesFilesSafely()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QVERIFY(WriteTestFile(path, "05.07.1985\n<img src=/dev/zero>\n"));
        MainWindowDriver driver;

        const ErrorBoxSeen seen = AnswerErrorBoxes(
            [&driver, &path] { driver.window->openStartupArguments({QFile::encodeName(path)}); });
        QCOMPARE(driver.entries(), QStringList{"05.07.1985"});
        QCOMPARE(seen.count, 1);
        // The two-argument form of arg() replaces both places in one pass, so the markers inside
        // the file name stay untouched in the expected text too.
        QCOMPARE(seen.text, QStringLiteral("Файл «%1/%2»: строки без допустимой даты не добавлены "
                                           "(1):\nстрока 2: «<img src=/dev/zero>»")
                                .arg(folder.path(), shown));
    }

    void addsWhatIsDroppedOntoTheList_data()
    {
        QTest::addColumn<bool>("asFile");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("messages");
        QTest::newRow("a file") << true << QByteArray("01.03.1999\n05.07.1985\n")
                                << QStringList{"05.07.1985", "01.03.1999"} << 0;
        // The same rules as for a file: ISO form, CRLF line ends and a last line without a newline
        // are all accepted.
        QTest::newRow("date text") << false << QByteArray("1999-03-01\r\n02.03.1999")
                                   << QStringList{"05.07.1985", "01.03.1999", "02.03.1999"} << 0;
        QTest::newRow("text with a line without a date")
            << false << QByteArray("hello\n01.03.1999") << QStringList{"05.07.1985", "01.03.1999"}
            << 1;
    }

    void addsWhatIsDroppedOntoTheList()
    {
        QFETCH(bool, asFile);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QFETCH(int, messages);
        QTemporaryDir folder;
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        QMimeData dropped;
        if (asFile) {
            const QString path = folder.filePath(QStringLiteral("family.txt"));
            QVERIFY(WriteTestFile(path, text));
            dropped.setUrls({QUrl::fromLocalFile(path)});
        } else {
            dropped.setText(QString::fromUtf8(text));
        }

        // Only whether the drop was accepted is checked here. The entries may come later, so they
        // are waited for below, where a message box can be answered at the same time.
        QVERIFY(driver.dropOnList(dropped));
        const ErrorBoxSeen seen =
            AnswerErrorBoxes([&driver, &expected] { QTRY_COMPARE(driver.entries(), expected); });
        QCOMPARE(seen.count, messages);
        // As with the menu, dropped dates are added without moving the selection from the date
        // picked by hand.
        QCOMPARE(driver.selectedRow(), 0);
    }

    void theDialogsSpeakRussian()
    {
        const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(QDir(translations).filePath(QStringLiteral("qtbase_ru.qm"))))
            QSKIP("Qt's Russian translations are not installed");
        MainWindowDriver driver;
        QStringList buttons;
        const DialogAnswerer<QFileDialog> answerer([&buttons](QFileDialog *dialog) {
            // The labels are read from the dialog's own widgets, which works only while Qt draws
            // the file dialog itself; a native dialog has no such button box.
            const auto *box = dialog->findChild<QDialogButtonBox *>();
            for (const QAbstractButton *button : box->buttons())
                buttons << button->text();
            dialog->reject();
        });
        UseListMenu(driver, openEntry);
        // Sorted because the order of the buttons depends on the platform's style.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Открыть", "Отмена"}));
    }

    void theMessageBoxesSpeakRussian()
    {
        const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(QDir(translations).filePath(QStringLiteral("qtbase_ru.qm"))))
            QSKIP("Qt's Russian translations are not installed");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("family.txt"));
        QVERIFY(WriteTestFile(path, "01.03.1999\n"));
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        // Saving over a file: the file dialog's own question, answered "no".
        QStringList buttons;
        const DialogAnswerer<QFileDialog> answerer(
            [&path](QFileDialog *dialog) { ChooseInFileDialog(dialog, path); });
        const DialogAnswerer<QMessageBox> question([&buttons](QMessageBox *box) {
            for (const QAbstractButton *button : box->buttons())
                buttons << button->text();
            box->button(QMessageBox::No)->click();
            // Answering "no" returns to the file dialog, which stays open. It is the parent of the
            // question and has to be closed too, or the call to UseListMenu() would not return.
            qobject_cast<QDialog *>(box->parentWidget())->reject();
        });
        UseListMenu(driver, saveEntry);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Да", "&Нет"}));
        // The file keeps its old date, so the refusal really kept it from being overwritten.
        QCOMPARE(ReadTestFile(path), QByteArray("01.03.1999\n"));
    }

    void thePickerIsRussianWithPlainDigitsInAnyLanguage_data()
    {
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt)
                                << QStringLiteral("ЖУ 3\u066B4");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QStringLiteral("ЖУ 3.4");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QStringLiteral("ЖУ 3,4");
    }

    void thePickerIsRussianWithPlainDigitsInAnyLanguage()
    {
        QFETCH(QLocale, language);
        QFETCH(QString, caption);
        // Set before the window is created, so that the window is built under the user's locale
        // and has to choose Russian for the picker by itself.
        const LocaleScope userLanguage(language);
        MainWindowDriver driver;
        driver.pickAndAdd(QDate(1985, 7, 5));
        QCOMPARE(driver.picker->text(), QStringLiteral("05.07.1985"));
        // Dropped down as a user does, by its arrow.
        QTest::mouseClick(driver.picker, Qt::LeftButton, {},
                          QPoint(driver.picker->width() - 6, driver.picker->height() / 2));
        const auto *calendar = driver.picker->findChild<QCalendarWidget *>();
        QVERIFY(calendar && calendar->isVisible());
        // The two buttons are found by the object names Qt gives them inside its calendar widget.
        QCOMPARE(
            calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"))->text(),
            QStringLiteral("июль"));
        QCOMPARE(
            calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"))->text(),
            QStringLiteral("1985"));
        // Holds for all three languages, although in the United States, for one, the week starts
        // on Sunday.
        QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
        // The caption's separator is the region's, not the picker's.
        QCOMPARE(driver.chart->seriesList()[1]->title(), caption);
    }
};

// Creates the application and runs the tests. The moc file is included below because the class
// with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(DateListTest)
#include "datelist_test.moc"
