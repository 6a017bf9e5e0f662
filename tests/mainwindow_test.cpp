// The main window as a user meets it: start-up, the date list commands, errors.

#include "mainwindowdriver.h"
#include "platform/dateformat.h"
#include "version/version.h"

#include <QLabel>
#include <QScreen>

// Clicks, types and presses keys in the main window, then compares the list, chart, picker and
// error boxes with what a user should see. Each test builds its own MainWindowDriver, so entries,
// selection and drawing count start afresh, while the locale and the short date format belong to
// the whole program and are reset before each run. Slots ending in _data fill a table, and the
// slot of the same name then runs once per row. Drawings are counted as triggers of the actGraph
// action, which tells a redraw from a chart that merely stayed the same.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test and after the application object exists.
    void initTestCase() { PrepareTestApplication(); }
    // Runs before each test and again before each data row, so a format left behind by one run,
    // such as the MM/dd/yyyy set further down, cannot reach the next.
    void init() { UseKnownRegionalSettings(); }

    void startsWithTodayAnEmptyListAndAnEmptyChart()
    {
        // The driver shows the window and waits until it is exposed; position and focus mean
        // little before that.
        MainWindowDriver driver;
        TfrmMain &window = *driver.window;
        QCOMPARE(window.windowTitle(), QStringLiteral(TARVENIS_APPLICATION_TITLE));
        // Equal minimum and maximum sizes are what make the window impossible to resize.
        QCOMPARE(window.minimumSize(), QSize(630, 375));
        QCOMPARE(window.maximumSize(), QSize(630, 375));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 128, 64));
        // The whole window in the middle of the screen's work area.
        const QRect available = window.screen()->availableGeometry();
        // The frame includes the title bar and borders, and pos() is the frame's corner too, so
        // both sides of the comparison measure the same rectangle. With a work area 1920 wide and
        // a frame 630 wide the left offset is (1920 - 630) / 2 = 645.
        const QSize frame = window.frameGeometry().size();
        QCOMPARE(window.pos(),
                 available.topLeft() + QPoint((available.width() - frame.width()) / 2,
                                              (available.height() - frame.height()) / 2));

        QCOMPARE(driver.picker->date(), QDate::currentDate());
        QCOMPARE(driver.picker->text(), QDate::currentDate().toString(u"dd.MM.yyyy"));
        QVERIFY(driver.picker->hasFocus());
        QCOMPARE(driver.list->count(), 0);
        // -1 stands for no selection throughout these tests.
        QCOMPARE(driver.selectedRow(), -1);
        QVERIFY(driver.chart->seriesList().isEmpty());
        // The spy is attached after the window is shown and would miss an earlier drawing; the
        // check for an empty chart covers that case.
        QCOMPARE(driver.drawings->count(), 0);
        QVERIFY(!driver.windows.frmAbout->isVisible());
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Дата рождения"));
    }

    void placesEveryControl_data()
    {
        // Rows are keyed by object name, so renaming a control breaks its row. The rectangles are
        // x, y, width, height within the control's parent.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("dtpBirth") << "dtpBirth" << QRect(8, 24, 97, 21);
        // The buttons are 23 pixels wide and start 24 apart, leaving a gap of one pixel: 8 + 23 =
        // 31, and the next begins at 32.
        QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(8, 50, 23, 22);
        QTest::newRow("SpeedButton2") << "SpeedButton2" << QRect(32, 50, 23, 22);
        QTest::newRow("SpeedButton3") << "SpeedButton3" << QRect(56, 50, 23, 22);
        QTest::newRow("SpeedButton4") << "SpeedButton4" << QRect(80, 50, 23, 22);
        QTest::newRow("ListBox1") << "ListBox1" << QRect(8, 80, 97, 290);
        QTest::newRow("Chart1") << "Chart1" << QRect(112, 6, 505, 365);
    }

    void placesEveryControl()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        MainWindowDriver driver;
        const QWidget *control = driver.window->findChild<QWidget *>(name);
        // A failed check leaves the test here, so a missing control is reported instead of being
        // dereferenced on the next line.
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    void toolButtonsShowTheirHintsAndNeverTakeTheFocus_data()
    {
        // The number completes the object name: 1 finds SpeedButton1.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("hint");
        QTest::newRow("add") << 1 << "добавить в список";
        QTest::newRow("delete") << 2 << "удалить из списка";
        QTest::newRow("clear") << 3 << "очистить список";
        QTest::newRow("help") << 4 << "справка";
    }

    void toolButtonsShowTheirHintsAndNeverTakeTheFocus()
    {
        QFETCH(int, number);
        QFETCH(QString, hint);
        MainWindowDriver driver;
        QToolButton *button = driver.button(number);
        QCOMPARE(button->toolTip(), hint);
        QVERIFY(button->autoRaise());
        QVERIFY(!button->icon().isNull());
        // The policy alone does not show what a press does, so a real click follows. It also runs
        // the button's command, here on an empty list.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->hasFocus());
    }

    // One press each way: the picker's own fields are not stops on the way.
    void tabMovesBetweenPickerAndListOnly()
    {
        // With two stops, Tab and Shift+Tab both lead to the other control. Going both ways from
        // each end also proves that the chain wraps around; an extra stop would leave the focus
        // elsewhere after one press.
        MainWindowDriver driver;
        QVERIFY(driver.picker->hasFocus());
        MainWindowDriver::press(QStringLiteral("Tab"));
        QVERIFY(driver.list->hasFocus());
        MainWindowDriver::press(QStringLiteral("Shift+Tab"));
        QVERIFY(driver.picker->hasFocus());
        // Backwards from the first stop: the focus must wrap round to the list.
        MainWindowDriver::press(QStringLiteral("Shift+Tab"));
        QVERIFY(driver.list->hasFocus());
        MainWindowDriver::press(QStringLiteral("Tab"));
        QVERIFY(driver.picker->hasFocus());
        MainWindowDriver::press(QStringLiteral("Tab"));
        QVERIFY(driver.list->hasFocus());
    }

    // The classic sunken border: its inner bottom and right edge are the border's light grey,
    // not the window's orange.
    void theListHasAGreyInnerBorder()
    {
        MainWindowDriver driver;
        // The grab includes the frame, which a grab of the viewport would leave out.
        const QImage picture = driver.list->grab().toImage();
        const QRgb grey = driver.list->palette().color(QPalette::Midlight).rgb();
        // The last row is height - 1, so height - 2 is the line just inside the outer edge.
        // Sampling at the middle of the side keeps clear of the corners, where two edges meet.
        QCOMPARE(picture.pixel(picture.width() / 2, picture.height() - 2), grey);
        QCOMPARE(picture.pixel(picture.width() - 2, picture.height() / 2), grey);
    }

    // The focus mark shows where the keyboard is even when there is no entry to put it on.
    void aFocusedEmptyListShowsItsFocusMark()
    {
        MainWindowDriver driver;
        QVERIFY(driver.picker->hasFocus());
        // Taken before the focus moves, as the reference for the comparison below.
        const QImage unfocused = driver.list->grab().toImage();
        MainWindowDriver::press(QStringLiteral("Tab"));
        QVERIFY(driver.list->hasFocus());
        const QImage focused = driver.list->grab().toImage();
        // The loop reads both pictures at the same coordinates, so their sizes must agree first.
        QCOMPARE(focused.size(), unfocused.size());
        // The mark is where the first entry would be, not anywhere else.
        const int firstRowBottom = driver.list->fontMetrics().height() + 8;
        // Without this flag two identical pictures would pass, since the loop only objects to
        // changes in the wrong place.
        bool markedInFirstRow = false;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) == unfocused.pixel(x, y))
                    continue;
                // The bound is the font height plus 8: with a font 16 pixels high, a change at y =
                // 23 is accepted and one at y = 24 fails.
                QVERIFY2(y < firstRowBottom,
                         qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
                markedInFirstRow = true;
            }
        }
        QVERIFY(markedInFirstRow);
    }

    void setsTheDateFormatWhileShownAndRestoresItOnClose()
    {
        // Set before the window exists, so that this is the format the window finds and has to put
        // back.
        SetShortDateFormat(QStringLiteral("MM/dd/yyyy"));
        {
            // The inner block ends the driver's life, so the last check sees the format after the
            // window has been closed and destroyed.
            MainWindowDriver driver;
            QCOMPARE(ShortDateFormat(), QStringLiteral("dd.MM.yyyy"));
            // 1 March tells the two formats apart: the old one would have given 03/01/1999.
            driver.pickAndAdd(QDate(1999, 3, 1));
            QCOMPARE(driver.entries(), QStringList{"01.03.1999"});
            driver.window->close();
        }
        QCOMPARE(ShortDateFormat(), QStringLiteral("MM/dd/yyyy"));
    }

    // Each step is one user action: "pick DATE", "type FIGURES" (into the picker's fields),
    // "add", "del", "clear", "click ROW", "ctrl-click ROW", "right-click ROW" (the button's press
    // and release alone, without the menu), "click below" (the entries, in the
    // list's blank area), "key KEYS" (to the focused control).
    void listCommands_data()
    {
        // The other columns describe the state after the last step: the entries in order, the
        // selected row or -1, the charted date or an empty text for no series, the drawings since
        // start-up, and the picker's date. Picking a date draws nothing, so only adds, selections
        // and keys raise the count.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("charted");
        QTest::addColumn<int>("drawings");
        QTest::addColumn<QString>("picker");

        // The figures fill the fields in turn: 05, 07, 1985.
        QTest::newRow("add to the empty list, the date typed into the picker")
            << QStringList{"type 05071985", "add"} << QStringList{"05.07.1985"} << 0 << "05.07.1985"
            << 1 << "05.07.1985";
        QTest::newRow("a new date goes to the end, even an earlier one")
            << QStringList{"pick 05.07.1985", "add", "pick 01.01.1900", "add"}
            << QStringList{"05.07.1985", "01.01.1900"} << 1 << "01.01.1900" << 2 << "01.01.1900";
        // Two adds and the click make three drawings. The last add finds 01.01.2000 already
        // listed, so it neither draws a fourth time nor moves the selection from row 0.
        QTest::newRow("a repeated date changes nothing, with another entry selected")
            << QStringList{"pick 05.07.1985", "add", "pick 01.01.2000", "add", "click 0",
                           "pick 01.01.2000", "add"}
            << QStringList{"05.07.1985", "01.01.2000"} << 0 << "05.07.1985" << 3 << "01.01.2000";
        QTest::newRow("selecting an entry draws it")
            << QStringList{"pick 05.07.1985", "add", "pick 01.01.2000", "add", "click 0"}
            << QStringList{"05.07.1985", "01.01.2000"} << 0 << "05.07.1985" << 3 << "01.01.2000";
        // The deleted 05.07.1985 replaces 31.12.2020 in the picker. Deleting does not draw, so the
        // count stays at three and the chart still shows a date no longer listed.
        QTest::newRow("delete puts the date back in the picker and leaves the chart")
            << QStringList{"pick 05.07.1985", "add", "pick 01.01.2000", "add", "click 0",
                           "pick 31.12.2020", "del"}
            << QStringList{"01.01.2000"} << -1 << "05.07.1985" << 3 << "05.07.1985";
        // The first delete puts 05.07.1985 in the picker. The pick of 02.02.2002 afterwards shows
        // that the second delete, with nothing selected, leaves the picker alone.
        QTest::newRow("a second delete does nothing")
            << QStringList{"pick 05.07.1985", "add", "pick 01.01.2000", "del",
                           "pick 02.02.2002", "del"}
            << QStringList{} << -1 << "05.07.1985" << 1 << "02.02.2002";
        // Add, add, click and the final add give four drawings; the entry moves from row 0 to row
        // 1 because adding appends.
        QTest::newRow("delete then add puts the date back at the end")
            << QStringList{"pick 05.07.1985",
                           "add",
                           "pick 01.01.2000",
                           "add",
                           "click 0",
                           "del",
                           "add"}
            << QStringList{"01.01.2000", "05.07.1985"} << 1 << "05.07.1985" << 4 << "05.07.1985";
        QTest::newRow("clear empties the list and leaves the chart")
            << QStringList{"pick 05.07.1985", "add", "pick 01.01.2000", "add", "clear"}
            << QStringList{} << -1 << "01.01.2000" << 2 << "01.01.2000";
        QTest::newRow("clear and delete on the empty list do nothing")
            << QStringList{"pick 05.07.1985", "clear", "del"} << QStringList{} << -1 << "" << 0
            << "05.07.1985";
        // The list still has the focus after the clear, as the buttons do not take it, so
        // Backspace reaches it. This second drawing has no entry to draw and leaves the chart
        // without a series.
        QTest::newRow("Backspace in the emptied list draws with nothing selected")
            << QStringList{"pick 05.07.1985", "add", "clear", "key Backspace"} << QStringList{}
            << -1 << "" << 2 << "05.07.1985";
        QTest::newRow("a click below the entries keeps the selection")
            << QStringList{"pick 05.07.1985", "add", "click below"} << QStringList{"05.07.1985"}
            << 0 << "05.07.1985" << 1 << "05.07.1985";
        // Ctrl+click often toggles a selected entry off. Here the row must stay selected, and the
        // count of one shows that it is not redrawn either.
        QTest::newRow("Ctrl+click on the selected entry keeps it")
            << QStringList{"pick 05.07.1985", "add", "ctrl-click 0"} << QStringList{"05.07.1985"}
            << 0 << "05.07.1985" << 1 << "05.07.1985";
        QTest::newRow("Ctrl+Space on the selected entry keeps it")
            << QStringList{"pick 05.07.1985", "add", "key Ctrl+Space"} << QStringList{"05.07.1985"}
            << 0 << "05.07.1985" << 1 << "05.07.1985";
        QTest::newRow("Ctrl+click on another entry selects it")
            << QStringList{"pick 05.07.1985", "add", "pick 01.01.2000", "add", "ctrl-click 0"}
            << QStringList{"05.07.1985", "01.01.2000"} << 0 << "05.07.1985" << 3 << "01.01.2000";
        // Only the two adds draw; row 1, the last one added, stays selected.
        QTest::newRow("a right click on another entry leaves the selection to the menu")
            << QStringList{"pick 05.07.1985", "add", "pick 01.01.2000", "add", "right-click 0"}
            << QStringList{"05.07.1985", "01.01.2000"} << 1 << "01.01.2000" << 2 << "01.01.2000";
        QTest::newRow("with nothing selected, a click below selects nothing")
            << QStringList{"pick 05.07.1985", "add", "del", "click below"} << QStringList{} << -1
            << "05.07.1985" << 1 << "05.07.1985";
    }

    void listCommands()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, entries);
        QFETCH(int, selected);
        QFETCH(QString, charted);
        QFETCH(int, drawings);
        QFETCH(QString, picker);

        MainWindowDriver driver;
        // The argument is all that follows the first space: "pick 05.07.1985" gives the date,
        // "add" an empty text. "click below" must be tested before the prefix "click ", or "below"
        // would convert to 0 and the step would click the first row.
        for (const QString &step : steps) {
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("pick ")))
                driver.picker->setDate(QDate::fromString(argument, QStringLiteral("dd.MM.yyyy")));
            else if (step.startsWith(QLatin1String("type ")))
                driver.typeIntoPicker(argument);
            else if (step == QLatin1String("add"))
                driver.clickAdd();
            else if (step == QLatin1String("del"))
                driver.clickDelete();
            else if (step == QLatin1String("clear"))
                driver.clickClear();
            else if (step == QLatin1String("click below"))
                driver.clickBelowTheEntries();
            else if (step.startsWith(QLatin1String("click ")))
                driver.clickRow(argument.toInt());
            else if (step.startsWith(QLatin1String("ctrl-click ")))
                driver.clickRow(argument.toInt(), Qt::ControlModifier);
            else if (step.startsWith(QLatin1String("right-click ")))
                driver.clickRow(argument.toInt(), {}, Qt::RightButton);
            else if (step.startsWith(QLatin1String("key ")))
                MainWindowDriver::press(argument);
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        // Only the final state is compared, so a data row has to end with the step it is about.
        QCOMPARE(driver.entries(), entries);
        QCOMPARE(driver.selectedRow(), selected);
        QCOMPARE(driver.chartedDate(), charted);
        QCOMPARE(driver.drawings->count(), drawings);
        QCOMPARE(driver.picker->date().toString(QStringLiteral("dd.MM.yyyy")), picker);
    }

    void addingGivesTheListTheFocusAndKeysRedrawAtEveryStep()
    {
        MainWindowDriver driver;
        // Three adds leave row 2 selected, which is where the walk below starts.
        for (const QDate &date : {QDate(1985, 7, 5), QDate(2000, 1, 1), QDate(5000, 12, 31)})
            driver.pickAndAdd(date);
        QVERIFY(driver.list->hasFocus());
        QCOMPARE(driver.drawings->count(), 3);

        // Each key lands on a row other than the current one, from 2 to 1, 0, 1, 2 and 0, so each
        // must cause exactly one drawing. A key that stayed on its row would upset the count.
        const struct {
            Qt::Key key;
            int row;
        } walk[] = {{Qt::Key_Up, 1},
                    {Qt::Key_Home, 0},
                    {Qt::Key_Down, 1},
                    {Qt::Key_End, 2},
                    {Qt::Key_PageUp, 0}};
        int expectedDrawings = 3;
        for (const auto &step : walk) {
            QTest::keyClick(driver.list, step.key);
            QCOMPARE(driver.selectedRow(), step.row);
            // Raised before the comparison: 4 after the first key, 8 after the last.
            QCOMPARE(driver.drawings->count(), ++expectedDrawings);
            QCOMPARE(driver.chartedDate(), driver.entries().at(step.row));
        }
        // From row 0, the figures must find the entry that begins with "31". The second key has to
        // extend the search, because no entry begins with "1".
        QTest::keyClicks(driver.list, QStringLiteral("31"));
        QCOMPARE(driver.chartedDate(), QStringLiteral("31.12.5000"));
    }

    // Whatever month the picker shows, a whole date typed field by field is that date; one that
    // does not exist is never added as another. Keys: figures, "<" and ">" the arrow keys, after
    // Tab from the list unless they begin with another key and a space.
    void typingAFullDateGivesExactlyThatDate_data()
    {
        // The shown date matters because its month and year stay in the picker while the day is
        // being typed. The typed column is the text expected afterwards, whether or not such a
        // date exists.
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("added"); // or reported by the add command

        // When 31 is typed the month is still April; cutting the day to 30 at that point would end
        // in 30.12.1985.
        QTest::newRow("31 December over April (30 days)") << QDate(2024, 4, 15) << "31121985"
                                                          << "31.12.1985" << true;
        QTest::newRow("31 January over a common February (28 days)")
            << QDate(2023, 2, 15) << "31011990"
            << "31.01.1990" << true;
        QTest::newRow("30 June over a leap February (29 days)") << QDate(2024, 2, 10) << "30061975"
                                                                << "30.06.1975" << true;
        // Until the year is typed the picker stands at 29.02.2023, which does not exist, so the
        // day has to wait for 2024 to make it valid.
        QTest::newRow("29 February of a leap year over a common February")
            << QDate(2023, 2, 28) << "29022024"
            << "29.02.2024" << true;
        QTest::newRow("30 April over January (31 days)") << QDate(2024, 1, 31) << "30041985"
                                                         << "30.04.1985" << true;
        // 5 cannot begin a two-figure day, nor 7 a two-figure month, so each field is complete
        // after one key.
        QTest::newRow("one-figure fields move on at once") << QDate(2024, 4, 30) << "571985"
                                                           << "05.07.1985" << true;
        // Two steps right reach the year and one step left the month. The finished 04 moves on to
        // the year again, hence two steps left to the day. In between the picker holds 31.04.1985.
        QTest::newRow("year, then month, then day") << QDate(2024, 1, 31) << ">>1985<04<<30"
                                                    << "30.04.1985" << true;
        // 31 and 04 fill day and month and move on to the year; two steps left return to the day.
        // The year is never typed and stays 2024.
        QTest::newRow("an impossible day mended after the arrow key")
            << QDate(2024, 5, 31) << "3104<<30"
            << "30.04.2024" << true;
        QTest::newRow("31 April does not exist") << QDate(2024, 5, 31) << "31041985"
                                                 << "31.04.1985" << false;
        QTest::newRow("29 February of a common year does not exist")
            << QDate(2024, 3, 15) << "29022001"
            << "29.02.2001" << false;
        // The second figure has already moved on to the next field, so the full stop after it must
        // not skip another.
        QTest::newRow("typed with the full stops it shows") << QDate(2024, 4, 15) << "05.07.1985"
                                                            << "05.07.1985" << true;
        // 1 could still become 10 to 19, so the day waits for the slash.
        QTest::newRow("a separator ends a short field") << QDate(2024, 4, 15) << "1/3/1999"
                                                        << "01.03.1999" << true;
        QTest::newRow("after Shift+Tab too, the day comes first")
            << QDate(2024, 4, 15) << "Shift+Tab 01011999"
            << "01.01.1999" << true;
    }

    void typingAFullDateGivesExactlyThatDate()
    {
        QFETCH(QDate, shown);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(bool, added);
        MainWindowDriver driver;
        driver.picker->setDate(shown);
        // Keys may begin with the one that moves from the list into the picker.
        const QStringList entryAndKeys = keys.split(QLatin1Char(' '));
        // A space yields two parts, the entry key and then the figures. Keys without one use the
        // default Tab.
        if (entryAndKeys.size() == 2)
            driver.typeIntoPicker(entryAndKeys[1], entryAndKeys[0]);
        else
            driver.typeIntoPicker(keys);
        // Checked before the add command, so an impossible date must still stand as typed and not
        // be corrected while typing.
        QCOMPARE(driver.picker->text(), typed);

        // An error box holds up the click until it is closed, so a timer has to answer it while
        // the click is still running.
        const ErrorBoxSeen seen = AnswerErrorBoxes([&driver] { driver.clickAdd(); });
        if (added) {
            QCOMPARE(seen.count, 0);
            QCOMPARE(driver.entries(), QStringList{typed});
            QCOMPARE(driver.chartedDate(), typed);
        } else {
            // A refused date gives exactly one box and leaves both the list and the drawing count
            // untouched.
            QCOMPARE(seen.count, 1);
            QCOMPARE(seen.text, QStringLiteral("'%1' is not a valid date.").arg(typed));
            QCOMPARE(driver.entries(), QStringList{});
            QCOMPARE(driver.drawings->count(), 0);
        }
        // Leaving the picker, or clicking into it, keeps what it shows.
        driver.list->setFocus();
        // Holds for refused dates too: losing the focus must not turn 31.04.1985 into a real date.
        QCOMPARE(driver.picker->text(), typed);
        QTest::mouseClick(driver.picker->findChild<QLineEdit *>(), Qt::LeftButton, {},
                          QPoint(8, driver.picker->height() / 2));
        QCOMPARE(driver.picker->text(), typed);
    }

    void aDateThatCannotBeReadIsReportedAndTheProgramGoesOn()
    {
        MainWindowDriver driver;
        driver.picker->setDate(QDate(2010, 7, 5));
        // Only a fault elsewhere could put such a text in the list; the handlers must survive it.
        driver.list->append(QStringLiteral("31.02.2001"));

        // The click selects the entry and the drawing then fails on its text: one box, no series,
        // and the selection stays on row 0.
        ErrorBoxSeen seen = AnswerErrorBoxes([&driver] { driver.clickRow(0); });
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral(TARVENIS_APPLICATION_TITLE));
        QCOMPARE(seen.text, QStringLiteral("'31.02.2001' is not a valid date."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY(driver.chart->seriesList().isEmpty());
        QCOMPARE(driver.selectedRow(), 0);

        // Each call returns a new count, so 1 is the delete's own box. Delete has to read the date
        // for the picker, and when that fails both the entry and the picker's 05.07.2010 must
        // remain.
        seen = AnswerErrorBoxes([&driver] { driver.clickDelete(); });
        QCOMPARE(seen.count, 1);
        QCOMPARE(driver.entries(), QStringList{"31.02.2001"});
        QCOMPARE(driver.selectedRow(), 0);
        QCOMPARE(driver.picker->date(), QDate(2010, 7, 5));

        // A normal add after two errors shows that the commands still work: the picker's untouched
        // date is drawn.
        driver.clickAdd();
        QCOMPARE(driver.chartedDate(), QStringLiteral("05.07.2010"));
    }
};

// Supplies main() with the application object. The class is declared in a source file, so its
// generated moc code has to be included below it.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
