// The date picker as a user drives it: keys, clicks, the wheel, the calendar and pastes. What
// the fields show is what the add command takes, or it reports the date error.

#include "mainwindowdriver.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>

namespace {

// Only zero-padded text such as 05.07.1985 parses. Anything else gives an invalid QDate, which the
// pick step would hand straight to the picker, so dates in the rows need two, two and four
// figures.
QDate Date(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

// Opens the picker's context menu, by the right mouse button or by Shift+F10, and picks the
// entry `choose` ("-" for none). Returns the entries as the menu showed them.
QList<MenuEntry> UsePickerMenu(MainWindowDriver &driver, const QString &choose, bool byKey)
{
    // The answer is arranged before the menu is opened, and the list is returned as soon as the
    // opening call comes back. No wait stands in between, so the menu has to be read and closed
    // within that call.
    QList<MenuEntry> entries;
    AnswerNextMenu(entries, choose);
    if (byKey) {
        MainWindowDriver::press(QStringLiteral("Shift+F10"));
    } else {
        // The right button's click, then the menu event the platform sends with it.
        auto *edit = driver.picker->findChild<QLineEdit *>();
        // The click and the menu event share this point. The event needs it twice, in the edit's
        // own coordinates and in screen coordinates.
        const QPoint at = edit->rect().center();
        QTest::mouseClick(edit, Qt::RightButton, {}, at);
        // sendEvent delivers directly and takes no ownership, so the event can live on the stack
        // and has been handled when the call returns.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QCoreApplication::sendEvent(edit, &event);
    }
    return entries;
}

// The window loses the keyboard to another one and gets it back, as when the user switches
// windows.
void SwitchWindowsAndBack(MainWindowDriver &driver)
{
    // A local top-level widget, so it is gone again when the function returns and can't take the
    // keyboard from later steps.
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation arrives through the event loop, so the state is polled, not read once. On a
    // timeout the macro records the failure and returns from this function.
    QTRY_VERIFY(other.isActiveWindow());
    other.close();
    driver.window->activateWindow();
    QTRY_VERIFY(driver.window->isActiveWindow());
}

// Runs one step: "pick DATE" (set by the program), "click day|month|year", "type FIGURES",
// "key KEYS", "wheel up|down day|month|year", "arrow" (the drop-down arrow), "paste TEXT" (Ctrl+V,
// with "\n" standing for a line end), "clipboard TEXT", "menu ENTRY" and "shiftf10 ENTRY" (the
// context menu opened by the right button or by Shift+F10, "-" choosing nothing), "away" (the
// user switches to another window and back).
void RunStep(MainWindowDriver &driver, const QString &step)
{
    // Everything after the first space, so an argument may hold spaces itself: "menu Выделить всё"
    // gives "Выделить всё" and "wheel down day" gives "down day". A step of one word, such as
    // "away", gives an empty argument.
    const QString argument = step.section(QLatin1Char(' '), 1);
    // The order matters: the position in this list is the field number handed to the driver, 0 for
    // the day, 1 for the month and 2 for the year. A misspelt field gives -1.
    const QStringList fields{QStringLiteral("day"), QStringLiteral("month"),
                             QStringLiteral("year")};
    if (step.startsWith(QLatin1String("pick "))) {
        // Goes past the keyboard on purpose: the undo rows rely on this being the program's change
        // and not a step of the user.
        driver.picker->setDate(Date(argument));
    } else if (step.startsWith(QLatin1String("click "))) {
        driver.clickPickerField(fields.indexOf(argument));
    } else if (step.startsWith(QLatin1String("type "))) {
        // One key press for each character, so "type 31" is two presses and a full stop is pressed
        // like a figure. Undo rows depend on the figures arriving one by one.
        for (const QChar key : argument)
            MainWindowDriver::press(QString(key));
    } else if (step.startsWith(QLatin1String("key "))) {
        MainWindowDriver::press(argument);
    } else if (step.startsWith(QLatin1String("wheel "))) {
        // For "wheel down day" the argument is "down day": its second word gives field 0, its
        // first the direction -1.
        driver.turnWheelOverPicker(fields.indexOf(argument.section(QLatin1Char(' '), 1)),
                                   argument.startsWith(QLatin1String("up")) ? 1 : -1);
    } else if (step == QLatin1String("arrow")) {
        driver.clickPickerArrow();
    } else if (step.startsWith(QLatin1String("paste "))) {
        // The six characters of "paste " are dropped and the rest is kept, blanks at its ends
        // included, because a row tests those. The rows hold a backslash and an n, which become a
        // real line end only here.
        QGuiApplication::clipboard()->setText(
            step.mid(6).replace(QLatin1String("\\n"), QLatin1String("\n")));
        MainWindowDriver::press(QStringLiteral("Ctrl+V"));
    } else if (step.startsWith(QLatin1String("clipboard "))) {
        QGuiApplication::clipboard()->setText(argument);
    } else if (step.startsWith(QLatin1String("menu ")) ||
               step.startsWith(QLatin1String("shiftf10 "))) {
        // Both menu steps share this call, and the last argument tells which way the menu is
        // opened. The returned entries aren't needed here; theMenuOffersWhatActs checks them.
        UsePickerMenu(driver, argument, step.startsWith(QLatin1String("shiftf10 ")));
        // A window manager gives the window back the keyboard once the menu has closed; the
        // offscreen platform leaves no window active.
        driver.window->activateWindow();
        // The next step may press keys at once, so the picker must have the focus again before
        // this step ends.
        QTRY_VERIFY(driver.picker->hasFocus());
    } else if (step == QLatin1String("away")) {
        SwitchWindowsAndBack(driver);
    } else {
        // A misspelt step fails the row and names itself; otherwise the row would run on with a
        // step that did nothing.
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

// Null when the picker holds no calendar at the time of the call. The picker's child is looked up
// afresh each time, and callers don't own it.
QCalendarWidget *CalendarOf(const MainWindowDriver &driver)
{
    return driver.picker->findChild<QCalendarWidget *>();
}

} // namespace

// Qt Test runs a function once for each row that its namesake ending in _data adds, and just once
// if it has no such partner. Each run builds its own MainWindowDriver, so the fields, entries and
// undo history of one row don't reach the next. The clipboard belongs to the application and does
// carry over, so rows that depend on it set it themselves.
class DatePickerTest : public QObject {
    Q_OBJECT

private slots:
    // Called once, before the first test function.
    void initTestCase() { PrepareTestApplication(); }
    // Called before each test function and again before each data row, so every row starts from
    // the same settings.
    void init() { UseKnownRegionalSettings(); }

    // Every way of changing the fields acts on what they show, and the add command takes that
    // or reports the date error: never a date that was not shown.
    void theAddedDateIsTheShownOne_data()
    {
        // Values are streamed into a row in the order of these columns and must have their types.
        // QFETCH then finds them by column name.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("added"); // or reported by the add command

        // The one row here without a pick: it relies on a new window taking typed figures in the
        // day field first.
        QTest::newRow("typed at start, from the day")
            << QStringList{"type 05071985"} << "05.07.1985" << true;
        // June has 30 days. Leaving the field must neither correct nor drop the 31; the date error
        // comes only with the add command.
        QTest::newRow("a typed 31 kept over Tab and Shift+Tab")
            << QStringList{"pick 15.06.2000", "click day", "type 31", "key Tab", "key Shift+Tab"}
            << "31.06.2000" << false;
        // Two figures complete the day and typing goes on in the month, so the day has to be
        // clicked again before Down can act on it.
        QTest::newRow("Down on a typed 31 steps it to 30")
            << QStringList{"pick 15.06.2000", "click day", "type 31", "click day", "key Down"}
            << "30.06.2000" << true;
        QTest::newRow("the wheel on a typed 31 steps it to 30")
            << QStringList{"pick 15.06.2000", "click day", "type 31", "wheel down day"}
            << "30.06.2000" << true;
        // 31.04 is no date, but the step leads to May, which has 31 days, so the day stays as
        // typed.
        QTest::newRow("Up on the month of a typed 31.04.1985")
            << QStringList{"pick 15.06.2000", "click day", "type 31041985", "click month", "key Up"}
            << "31.05.1985" << true;
        // A click selects the whole field, so a single Delete empties it while the full stops
        // stay.
        QTest::newRow("the day deleted")
            << QStringList{"pick 20.06.2000", "click day", "key Delete"} << ".06.2000" << false;
        // Home gives up the selection, so each Delete takes one figure, first the 2 and then the
        // 0.
        QTest::newRow("the day deleted figure by figure")
            << QStringList{"pick 20.06.2000", "click day", "key Home", "key Delete", "key Delete"}
            << ".06.2000" << false;
        // The typed 3 replaces the selected 20, so erasing it leaves the day empty and doesn't
        // bring the 20 back.
        QTest::newRow("a figure typed into the day and erased by Backspace")
            << QStringList{"pick 20.06.2000", "click day", "type 3", "key Backspace"} << ".06.2000"
            << false;
        QTest::newRow("the year erased")
            << QStringList{"pick 21.06.2000", "click year", "key Backspace"} << "21.06." << false;
        // A QCalendarWidget by default opens a date editor of its own when figures are typed. Here
        // they must change nothing, and Return confirms the day that was selected on opening.
        QTest::newRow("figures typed into the open calendar")
            << QStringList{"pick 15.06.2000", "arrow", "type 05071985", "key Return"}
            << "15.06.2000" << true;
        QTest::newRow("a date with full stops typed into the open calendar")
            << QStringList{"pick 15.06.2000", "arrow", "type 05.07.1985", "key Return"}
            << "15.06.2000" << true;
        // The month neither wraps round to January nor carries into the year.
        QTest::newRow("Up on December stays December")
            << QStringList{"pick 15.12.2000", "click month", "key Up"} << "15.12.2000" << true;
        QTest::newRow("Down on the first stays the first")
            << QStringList{"pick 01.06.2000", "click day", "key Down"} << "01.06.2000" << true;
        // Page Up and Page Down step by ten, here from 2000 to 2010.
        QTest::newRow("Page Up steps the year by ten")
            << QStringList{"pick 15.06.2000", "click year", "key PgUp"} << "15.06.2010" << true;
        // An empty field has no value to step from: Up enters at the lowest, 1, and Down at the
        // highest, which a later row expects to be 28 for February 2001.
        QTest::newRow("Up on an emptied day starts at the first")
            << QStringList{"pick 15.06.2000", "click day", "key Delete", "key Up"} << "01.06.2000"
            << true;
        // The wheel turns the field under the pointer, not the selected one: the day is clicked,
        // yet the year goes from 2000 to 2001.
        QTest::newRow("the wheel over the year")
            << QStringList{"pick 15.06.2000", "click day", "wheel up year"} << "15.06.2001" << true;
        // Only years of two figures are completed on leaving the field. Three stay as typed and
        // are reported.
        QTest::newRow("a year of three figures is no date")
            << QStringList{"pick 15.06.2000", "click year", "type 198", "key Tab"} << "15.06.198"
            << false;

        // Steps keep a real date: the day's range follows the month and the year shown.
        QTest::newRow("Up on the day at the month's end stays there")
            << QStringList{"pick 28.02.2001", "click day", "key Up"} << "28.02.2001" << true;
        // No click comes first, so the wheel has to work on a field that wasn't selected by the
        // user.
        QTest::newRow("the wheel on the day at the month's end")
            << QStringList{"pick 30.04.2000", "wheel up day"} << "30.04.2000" << true;
        QTest::newRow("Down on an emptied day starts at the month's end")
            << QStringList{"pick 15.02.2001", "click day", "key Delete", "key Down"} << "28.02.2001"
            << true;
        // February 2000 has 29 days, so the 31 is cut to 29 in the same step.
        QTest::newRow("Up on the month of the 31st sets the month's last day")
            << QStringList{"pick 31.01.2000", "click month", "key Up"} << "29.02.2000" << true;
        // Ten months back from December is February, month 12 - 10 = 2, and the 31 becomes 28
        // since 2001 is no leap year.
        QTest::newRow("Page Down on the month of the 31st")
            << QStringList{"pick 31.12.2001", "click month", "key PgDown"} << "28.02.2001" << true;
        QTest::newRow("Up on the year of 29 February")
            << QStringList{"pick 29.02.2000", "click year", "key Up"} << "28.02.2001" << true;
        // 1999 has no 29 February, so the day drops to 28 along with the year.
        QTest::newRow("the wheel on the year of 29 February")
            << QStringList{"pick 29.02.2000", "wheel down year"} << "28.02.1999" << true;

        // Years from 0001 to 9999.
        QTest::newRow("a year below 100 typed in four figures")
            << QStringList{"pick 15.06.2000", "click year", "type 0050"} << "15.06.0050" << true;
        // The first Down goes from 0002 to 0001 and the second has nowhere to go.
        QTest::newRow("Down on the year stops at the first")
            << QStringList{"pick 05.07.0002", "click year", "key Down", "key Down"} << "05.07.0001"
            << true;

        // The context menu acts as the keys do; Shift+F10 opens it as the menu key does.
        QTest::newRow("the menu's select all, then its delete")
            << QStringList{"pick 15.06.2000", "menu Выделить всё", "menu Удалить"} << ".." << false;
        // With all three fields empty only the two full stops are left, which is the text the date
        // error then quotes.
        QTest::newRow("the menu's select all, then its cut")
            << QStringList{"pick 15.06.2000", "menu Выделить всё", "menu Вырезать"} << ".."
            << false;
        QTest::newRow("Ctrl+A, Ctrl+X")
            << QStringList{"pick 15.06.2000", "key Ctrl+A", "key Ctrl+X"} << ".." << false;
        // The month is selected, yet the paste replaces all three fields. The clipboard is filled
        // before the menu opens, because the menu's paste entry depends on what it holds.
        QTest::newRow("the menu's paste reads a whole date")
            << QStringList{"pick 15.06.2000", "click month", "clipboard 05.07.1985",
                           "menu Вставить"}
            << "05.07.1985" << true;
        // Without a select all, the menu's delete acts on the clicked field alone.
        QTest::newRow("Shift+F10, then delete")
            << QStringList{"pick 15.06.2000", "click year", "shiftf10 Удалить"} << "15.06."
            << false;

        // Undo and redo go back and forth over the user's steps, by the keys and the menu, and
        // never behind a date the program set.
        QTest::newRow("Ctrl+Z after a step")
            << QStringList{"pick 31.01.2000", "click month", "key Up", "key Ctrl+Z"} << "31.01.2000"
            << true;
        // The month step cut the day from 31 to 29. Undo and redo treat both changes as one step.
        QTest::newRow("Ctrl+Z, then Ctrl+Shift+Z")
            << QStringList{"pick 31.01.2000", "click month", "key Up", "key Ctrl+Z",
                           "key Ctrl+Shift+Z"}
            << "29.02.2000" << true;
        // Each typed figure is an undo step of its own, so one Ctrl+Z turns 1985 into 198, which
        // the add command reports.
        QTest::newRow("Ctrl+Z after typing, a figure at a time")
            << QStringList{"pick 15.06.2000", "click year", "type 1985", "key Ctrl+Z"}
            << "15.06.198" << false;
        QTest::newRow("the menu's undo after Delete")
            << QStringList{"pick 15.06.2000", "click month", "key Delete", "menu Отменить действие"}
            << "15.06.2000" << true;
        QTest::newRow("the menu's undo, then its redo")
            << QStringList{"pick 15.06.2000", "click month", "key Delete", "menu Отменить действие",
                           "menu Повторить действие"}
            << "15..2000" << false;
        // A paste changes three fields but is taken back by one undo.
        QTest::newRow("undo after a paste")
            << QStringList{"pick 15.06.2000", "paste 05.07.1985", "key Ctrl+Z"} << "15.06.2000"
            << true;
        // The 3 typed before the second pick is out of reach: setting a date starts the history
        // anew, so Ctrl+Z finds nothing to undo.
        QTest::newRow("Ctrl+Z goes no further than the program's date")
            << QStringList{"pick 15.06.2000", "click day", "type 3", "pick 20.07.2001",
                           "key Ctrl+Z"}
            << "20.07.2001" << true;

        // The keyboard comes back to the field the user was typing in.
        QTest::newRow("the year typed on after switching windows")
            << QStringList{"pick 15.06.2000", "click year", "type 19", "away", "type 85"}
            << "15.06.1985" << true;
        // The 0 must still stand unselected after the menu has closed. If the field were selected
        // afresh, the 7 would replace the 0 and not complete it to 07.
        QTest::newRow("the month typed on after the menu closed")
            << QStringList{"pick 15.06.2000", "click month", "type 0", "menu -", "type 7"}
            << "15.07.2000" << true;
        // As with the menu: 19 and 85 join to 1985 only if the return from the calendar leaves the
        // half-typed year and the cursor alone.
        QTest::newRow("the year typed on after the calendar closed")
            << QStringList{"pick 15.06.2000", "click year", "type 19",
                           "key F4",          "key Escape", "type 85"}
            << "15.06.1985" << true;
    }

    void theAddedDateIsTheShownOne()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(bool, added);
        MainWindowDriver driver;
        for (const QString &step : steps)
            RunStep(driver, step);
        // Checked before adding as well as after, so a failure tells whether the steps or the add
        // command changed the fields.
        QCOMPARE(driver.picker->text(), shown);

        // The click is passed as a function so that it runs inside the helper, which then reports
        // how many error boxes came up and their text.
        const ErrorBoxSeen seen = AnswerErrorBoxes([&driver] { driver.clickAdd(); });
        if (added) {
            // A date that is taken raises no box and appears, exactly as shown, both as the only
            // entry and on the chart.
            QCOMPARE(seen.count, 0);
            QCOMPARE(driver.entries(), QStringList{shown});
            QCOMPARE(driver.chartedDate(), shown);
        } else {
            QCOMPARE(seen.count, 1);
            // The message quotes the fields as they stand, incomplete ones included, for example
            // '.06.2000'.
            QCOMPARE(seen.text, QStringLiteral("'%1' is not a valid date.").arg(shown));
            // A refused date must leave no trace, neither an entry nor a drawing.
            QCOMPARE(driver.entries(), QStringList{});
            QCOMPARE(driver.drawings->count(), 0);
        }
        // In both cases the add command leaves the fields as they were; a refused text stays there
        // to be corrected.
        QCOMPARE(driver.picker->text(), shown);
    }

    // A year of two figures is completed when the user leaves it, or adds the date while in it,
    // within the hundred years that end with this year: the completed date is shown, then added.
    void twoFigureYearsAreCompleted_data()
    {
        // "shown" is the text before the add command and "added" the text after it. Where they
        // differ, it was the add command that completed the year.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("added");
        // The hundred years move with the current date, so the two rows at their edges are worked
        // out from it. The rows typing 85 expect 1985, which holds while the current year is from
        // 1985 to 2084.
        const int thisYear = QDate::currentDate().year();
        // Pads to two figures: 2007 gives "07" and 2100 gives "00".
        const auto figures = [](int year) {
            return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
        };
        const auto dateIn = [](int year) {
            return QStringLiteral("15.06.%1").arg(year, 4, 10, QLatin1Char('0'));
        };

        QTest::newRow("left by Tab")
            << QStringList{"pick 15.06.2000", "click year", "type 85", "key Tab"} << "15.06.1985"
            << "15.06.1985";
        QTest::newRow("left by Left")
            << QStringList{"pick 15.06.2000", "click year", "type 85", "key Left"} << "15.06.1985"
            << "15.06.1985";
        QTest::newRow("left by a click on the day")
            << QStringList{"pick 15.06.2000", "click year", "type 85", "click day"} << "15.06.1985"
            << "15.06.1985";
        QTest::newRow("added from the year")
            << QStringList{"pick 15.06.2000", "click year", "type 85"} << "15.06.85"
            << "15.06.1985";
        QTest::newRow("a date typed whole with a short year")
            << QStringList{"pick 15.06.2000", "click day", "type 050785"} << "05.07.85"
            << "05.07.1985";
        // The completion on leaving is an undo step of its own, so Ctrl+Z shows 85 again. Adding
        // then completes it a second time.
        QTest::newRow("the completion on leaving undone, then on adding")
            << QStringList{"pick 15.06.2000", "click year", "type 85", "key Left", "key Ctrl+Z"}
            << "15.06.85"
            << "15.06.1985";
        // The year is completed before it is stepped: 85 becomes 1985, then 1986.
        QTest::newRow("stepped from two figures")
            << QStringList{"pick 15.06.2000", "click year", "type 85", "key Up"} << "15.06.1986"
            << "15.06.1986";
        // The upper edge: this year is the last of the hundred, so its figures mean this year and
        // not a century ago.
        QTest::newRow("this year")
            << QStringList{"pick 15.06.2000", "click year", "type " + figures(thisYear)}
            << "15.06." + figures(thisYear) << dateIn(thisYear);
        // The lower edge: if this year were 2030, typing 31 would mean 2031 - 100 = 1931, the
        // first of the hundred years.
        QTest::newRow("next year's figures: a hundred years back")
            << QStringList{"pick 15.06.2000", "click year", "type " + figures(thisYear + 1)}
            << "15.06." + figures(thisYear + 1) << dateIn(thisYear + 1 - 100);
    }

    void twoFigureYearsAreCompleted()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QString, added);
        MainWindowDriver driver;
        for (const QString &step : steps)
            RunStep(driver, step);
        QCOMPARE(driver.picker->text(), shown);
        const ErrorBoxSeen seen = AnswerErrorBoxes([&driver] { driver.clickAdd(); });
        QCOMPARE(seen.count, 0);
        QCOMPARE(driver.entries(), QStringList{added});
        // The fields now show the completed year too, so what was added and what is shown agree
        // again.
        QCOMPARE(driver.picker->text(), added);
    }

    // Only entries that act are enabled: the user's steps are undone and redone, the fields'
    // text is cut, copied and deleted as the keys do it, and only a whole date is pasted.
    void theMenuOffersWhatActs_data()
    {
        // "enabled" has to follow the order of the menu, since the lists are compared entry by
        // entry.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("enabled");
        // Undo is off because picking a date and clicking a field aren't steps to take back. Cut,
        // copy and delete are on because the click selected the month.
        QTest::newRow("a field selected, a date on the clipboard")
            << QStringList{"pick 15.06.2000", "click month", "clipboard 05.07.1985"}
            << QStringList{"Вырезать", "Копировать", "Вставить", "Удалить", "Выделить всё"};
        // Typing the 0 replaced the selection, so there is nothing to cut, copy or delete, but
        // there is a step to undo. The word on the clipboard is no date and keeps paste off.
        QTest::newRow("a field being typed, a word on the clipboard")
            << QStringList{"pick 15.06.2000", "click month", "type 0", "clipboard завтра"}
            << QStringList{"Отменить действие", "Выделить всё"};
        // The only step has been taken back, so redo is on and undo off. Cut and copy being on
        // shows that a field is selected again after an undo.
        QTest::newRow("a step undone") << QStringList{"pick 15.06.2000", "click month", "key Up",
                                                      "key Ctrl+Z", "clipboard завтра"}
                                       << QStringList{"Повторить действие", "Вырезать",
                                                      "Копировать", "Удалить", "Выделить всё"};
    }

    void theMenuOffersWhatActs()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, enabled);
        MainWindowDriver driver;
        for (const QString &step : steps)
            RunStep(driver, step);
        QStringList shown;
        QStringList shownEnabled;
        // "-" closes the menu without a choice, so looking at the entries doesn't change the
        // fields.
        for (const MenuEntry &entry : UsePickerMenu(driver, QStringLiteral("-"), false)) {
            shown << entry.text;
            if (entry.enabled)
                shownEnabled << entry.text;
        }
        // The brackets round the list are needed: the preprocessor would otherwise split the
        // macro's arguments at the commas between the braces. All seven entries must be there in
        // this order, enabled or not.
        QCOMPARE(shown, (QStringList{"Отменить действие", "Повторить действие", "Вырезать",
                                     "Копировать", "Вставить", "Удалить", "Выделить всё"}));
        QCOMPARE(shownEnabled, enabled);
    }

    // A cut over all fields puts the date on the clipboard with its full stops, as one text, and
    // leaves only the full stops behind.
    void cutCopiesTheSelectedText()
    {
        MainWindowDriver driver;
        for (const QString &step : {QStringLiteral("pick 15.06.2000"), QStringLiteral("key Ctrl+A"),
                                    QStringLiteral("key Ctrl+X")})
            RunStep(driver, step);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("15.06.2000"));
        QCOMPARE(driver.picker->text(), QStringLiteral(".."));
    }

    // The calendar opens on the date shown, or on the nearest day it can show, and leaves the
    // fields as they are until a day is picked.
    void theCalendarOpensOnTheShownDateByKeys_data()
    {
        // "shown" must hold before and after closing, while "calendarDate" is what the calendar
        // selects on opening. The two differ when the fields show no real date.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QDate>("calendarDate");

        QTest::newRow("Alt+Down, Alt+Up") << QStringList{"pick 05.07.1985"} << "Alt+Down"
                                          << "Alt+Up"
                                          << "05.07.1985" << QDate(1985, 7, 5);
        // 31 June doesn't exist, so the calendar selects the 30th, yet the fields keep the typed
        // 31.
        QTest::newRow("F4, Esc, over a day June does not have")
            << QStringList{"pick 15.06.2000", "click day", "type 31"} << "F4"
            << "Escape"
            << "31.06.2000" << QDate(2000, 6, 30);
        // The calendar was already open on the 15th. It has to read the fields anew at each
        // opening, or it would still select that day. The second F4 closes it.
        QTest::newRow("F4 twice, over a day typed after the calendar was last open")
            << QStringList{"pick 15.06.2000", "key F4", "key Escape", "click day", "type 4"} << "F4"
            << "F4"
            << "04.06.2000" << QDate(2000, 6, 4);
        // With no year to go by, the calendar falls back to the current one and keeps the day and
        // month. The year field stays empty.
        QTest::newRow("over an erased year, this year")
            << QStringList{"pick 05.07.1985", "click year", "key Delete"} << "Alt+Down"
            << "Escape"
            << "05.07." << QDate(QDate::currentDate().year(), 7, 5);
    }

    void theCalendarOpensOnTheShownDateByKeys()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, open);
        QFETCH(QString, close);
        QFETCH(QString, shown);
        QFETCH(QDate, calendarDate);
        MainWindowDriver driver;
        for (const QString &step : steps)
            RunStep(driver, step);
        MainWindowDriver::press(open);
        QCalendarWidget *calendar = CalendarOf(driver);
        // A failed QVERIFY returns from the test, so the null check also guards the uses of the
        // pointer below.
        QVERIFY(calendar && calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), calendarDate);
        QCOMPARE(driver.picker->text(), shown);
        MainWindowDriver::press(close);
        QVERIFY(!calendar->isVisible());
        QCOMPARE(driver.picker->text(), shown);
        // Closing must give the keyboard back to the picker, so that typing can go on.
        QVERIFY(driver.picker->hasFocus());
    }

    // From 15 June, Right moves one day to the 16th and Down one week to the 23rd; Return takes
    // that day and closes the calendar.
    void aDayPickedInTheCalendarIsShown()
    {
        MainWindowDriver driver;
        driver.picker->setDate(QDate(2000, 6, 15));
        MainWindowDriver::press(QStringLiteral("Alt+Down"));
        MainWindowDriver::press(QStringLiteral("Right"));
        MainWindowDriver::press(QStringLiteral("Down"));
        MainWindowDriver::press(QStringLiteral("Return"));
        QVERIFY(!CalendarOf(driver)->isVisible());
        QCOMPARE(driver.picker->text(), QStringLiteral("23.06.2000"));

        driver.clickPickerArrow();
        const QCalendarWidget *calendar = CalendarOf(driver);
        QVERIFY(calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2000, 6, 23));
        // With the calendar's own date editor off, typed figures have nowhere to go, which the
        // rows that type into the open calendar rely on.
        QVERIFY(!calendar->isDateEditEnabled());
    }

    // A pasted date replaces the fields, whatever field is selected; anything else leaves them.
    void pastedDates_data()
    {
        // The fields start at 15.06.2000, so that value under "shown" marks a paste that must be
        // refused.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ISO") << "1979-04-03"
                             << "03.04.1979";
        QTest::newRow("blanks around") << " 03.04.1981 "
                                       << "03.04.1981";
        // The doubled backslash puts a backslash and an n into the row; the paste step turns them
        // into a line end. One at the end of the text is ignored.
        QTest::newRow("a line end") << "03.04.1982\\n"
                                    << "03.04.1982";
        QTest::newRow("one-figure day and month") << "5.7.1986"
                                                  << "05.07.1986";
        QTest::newRow("no such day") << "31.04.1985"
                                     << "15.06.2000";
        // Four figures are taken literally: 0099 is the year 99 and isn't completed to a later
        // century.
        QTest::newRow("a year below 100") << "0099-12-31"
                                          << "31.12.0099";
        // QDate has no year 0, so this is no date although it has the right form.
        QTest::newRow("the year 0") << "0000-12-31"
                                    << "15.06.2000";
        // Two dates are refused as a whole; the first isn't picked out.
        QTest::newRow("two lines") << "03.04.1982\\n03.04.1983"
                                   << "15.06.2000";
        QTest::newRow("a word") << "завтра"
                                << "15.06.2000";
    }

    // A paste that is refused gives the platform's beep.
    void pastedDates()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        MainWindowDriver driver;
        for (const QString &step :
             {QStringLiteral("pick 15.06.2000"), QStringLiteral("click month")})
            RunStep(driver, step);
        // Set up after the opening steps, so it counts only what the paste causes.
        const QSignalSpy refusals(driver.picker, SIGNAL(inputRefused()));
        // A signal named by text is looked up at run time. If the name didn't match, the spy would
        // count nothing, and the rows expecting no refusal would pass without proving it.
        QVERIFY(refusals.isValid());
        RunStep(driver, QStringLiteral("paste ") + pasted);
        QCOMPARE(driver.picker->text(), shown);
        // The expected count is read from "shown", so no row may paste 15.06.2000 itself: it would
        // be accepted but counted on as a refusal.
        QCOMPARE(refusals.count(), shown == QLatin1String("15.06.2000") ? 1 : 0);
    }
};

// Supplies main(), which creates the application object and runs the class. The .moc file is
// included below it because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(DatePickerTest)
#include "datepicker_test.moc"
