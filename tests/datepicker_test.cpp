// The date picker as a user drives it: keys, clicks, the wheel, the calendar and pastes. What
// the fields show is what the add command takes, or it reports the date error.

#include "mainwindowdriver.h"

#include <QCalendarWidget>
#include <QClipboard>

namespace {

QDate Date(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

// Runs one step: "pick DATE" (set by the program), "click day|month|year", "type FIGURES",
// "key KEYS", "wheel up|down day|month|year", "arrow" (the drop-down arrow), "paste TEXT" (Ctrl+V,
// with
// "\n" standing for a line end).
void RunStep(MainWindowDriver &driver, const QString &step)
{
    const QString argument = step.section(QLatin1Char(' '), 1);
    const QStringList fields{QStringLiteral("day"), QStringLiteral("month"),
                             QStringLiteral("year")};
    if (step.startsWith(QLatin1String("pick "))) {
        driver.picker->setDate(Date(argument));
    } else if (step.startsWith(QLatin1String("click "))) {
        driver.clickPickerField(fields.indexOf(argument));
    } else if (step.startsWith(QLatin1String("type "))) {
        for (const QChar key : argument)
            MainWindowDriver::press(QString(key));
    } else if (step.startsWith(QLatin1String("key "))) {
        MainWindowDriver::press(argument);
    } else if (step.startsWith(QLatin1String("wheel "))) {
        driver.turnWheelOverPicker(fields.indexOf(argument.section(QLatin1Char(' '), 1)),
                                   argument.startsWith(QLatin1String("up")) ? 1 : -1);
    } else if (step == QLatin1String("arrow")) {
        driver.clickPickerArrow();
    } else if (step.startsWith(QLatin1String("paste "))) {
        QGuiApplication::clipboard()->setText(
            step.mid(6).replace(QLatin1String("\\n"), QLatin1String("\n")));
        MainWindowDriver::press(QStringLiteral("Ctrl+V"));
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

QCalendarWidget *CalendarOf(const MainWindowDriver &driver)
{
    return driver.picker->findChild<QCalendarWidget *>();
}

} // namespace

class DatePickerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestApplication(); }
    void init() { UseKnownRegionalSettings(); }

    // Every way of changing the fields acts on what they show, and the add command takes that
    // or reports the date error: never a date that was not shown.
    void theAddedDateIsTheShownOne_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("added"); // or reported by the add command

        QTest::newRow("typed at start, from the day")
            << QStringList{"type 05071985"} << "05.07.1985" << true;
        QTest::newRow("a typed 31 kept over Tab and Shift+Tab")
            << QStringList{"pick 15.06.2000", "click day", "type 31", "key Tab", "key Shift+Tab"}
            << "31.06.2000" << false;
        QTest::newRow("Down on a typed 31 steps it to 30")
            << QStringList{"pick 15.06.2000", "click day", "type 31", "click day", "key Down"}
            << "30.06.2000" << true;
        QTest::newRow("the wheel on a typed 31 steps it to 30")
            << QStringList{"pick 15.06.2000", "click day", "type 31", "wheel down day"}
            << "30.06.2000" << true;
        QTest::newRow("Up on the month of a typed 31.04.1985")
            << QStringList{"pick 15.06.2000", "click day", "type 31041985", "click month", "key Up"}
            << "31.05.1985" << true;
        QTest::newRow("the day deleted")
            << QStringList{"pick 20.06.2000", "click day", "key Delete"} << ".06.2000" << false;
        QTest::newRow("the day deleted figure by figure")
            << QStringList{"pick 20.06.2000", "click day", "key Home", "key Delete", "key Delete"}
            << ".06.2000" << false;
        QTest::newRow("a figure typed into the day and erased by Backspace")
            << QStringList{"pick 20.06.2000", "click day", "type 3", "key Backspace"} << ".06.2000"
            << false;
        QTest::newRow("the year erased")
            << QStringList{"pick 21.06.2000", "click year", "key Backspace"} << "21.06." << false;
        QTest::newRow("figures typed into the open calendar")
            << QStringList{"pick 15.06.2000", "arrow", "type 05071985", "key Return"}
            << "15.06.2000" << true;
        QTest::newRow("a date with full stops typed into the open calendar")
            << QStringList{"pick 15.06.2000", "arrow", "type 05.07.1985", "key Return"}
            << "15.06.2000" << true;
        QTest::newRow("Up on December stays December")
            << QStringList{"pick 15.12.2000", "click month", "key Up"} << "15.12.2000" << true;
        QTest::newRow("Down on the first stays the first")
            << QStringList{"pick 01.06.2000", "click day", "key Down"} << "01.06.2000" << true;
        QTest::newRow("Page Up steps the year by ten")
            << QStringList{"pick 15.06.2000", "click year", "key PgUp"} << "15.06.2010" << true;
        QTest::newRow("Up on an emptied day starts at the first")
            << QStringList{"pick 15.06.2000", "click day", "key Delete", "key Up"} << "01.06.2000"
            << true;
        QTest::newRow("the wheel over the year")
            << QStringList{"pick 15.06.2000", "click day", "wheel up year"} << "15.06.2001" << true;
        QTest::newRow("a year of three figures is no date")
            << QStringList{"pick 15.06.2000", "click year", "type 198", "key Tab"} << "15.06.198"
            << false;
    }

    void theAddedDateIsTheShownOne()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(bool, added);
        MainWindowDriver driver;
        for (const QString &step : steps)
            RunStep(driver, step);
        QCOMPARE(driver.picker->text(), shown);

        const ErrorBoxSeen seen = AnswerErrorBoxes([&driver] { driver.clickAdd(); });
        if (added) {
            QCOMPARE(seen.count, 0);
            QCOMPARE(driver.entries(), QStringList{shown});
            QCOMPARE(driver.chartedDate(), shown);
        } else {
            QCOMPARE(seen.count, 1);
            QCOMPARE(seen.text, QStringLiteral("'%1' is not a valid date.").arg(shown));
            QCOMPARE(driver.entries(), QStringList{});
            QCOMPARE(driver.drawings->count(), 0);
        }
        QCOMPARE(driver.picker->text(), shown);
    }

    // The calendar opens on the date shown, or on the nearest day it can show, and leaves the
    // fields as they are until a day is picked.
    void theCalendarOpensOnTheShownDateByKeys_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QDate>("calendarDate");

        QTest::newRow("Alt+Down, Alt+Up") << QStringList{"pick 05.07.1985"} << "Alt+Down"
                                          << "Alt+Up"
                                          << "05.07.1985" << QDate(1985, 7, 5);
        QTest::newRow("F4, Esc, over a day June does not have")
            << QStringList{"pick 15.06.2000", "click day", "type 31"} << "F4"
            << "Escape"
            << "31.06.2000" << QDate(2000, 6, 30);
        QTest::newRow("F4 twice, over a day typed after the calendar was last open")
            << QStringList{"pick 15.06.2000", "key F4", "key Escape", "click day", "type 4"} << "F4"
            << "F4"
            << "04.06.2000" << QDate(2000, 6, 4);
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
        QVERIFY(calendar && calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), calendarDate);
        QCOMPARE(driver.picker->text(), shown);
        MainWindowDriver::press(close);
        QVERIFY(!calendar->isVisible());
        QCOMPARE(driver.picker->text(), shown);
        QVERIFY(driver.picker->hasFocus());
    }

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
        QVERIFY(!calendar->isDateEditEnabled());
    }

    // A pasted date replaces the fields, whatever field is selected; anything else leaves them.
    void pastedDates_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ISO") << "1979-04-03"
                             << "03.04.1979";
        QTest::newRow("blanks around") << " 03.04.1981 "
                                       << "03.04.1981";
        QTest::newRow("a line end") << "03.04.1982\\n"
                                    << "03.04.1982";
        QTest::newRow("one-figure day and month") << "5.7.1986"
                                                  << "05.07.1986";
        QTest::newRow("no such day") << "31.04.1985"
                                     << "15.06.2000";
        QTest::newRow("a year the picker cannot hold") << "0099-12-31"
                                                       << "15.06.2000";
        QTest::newRow("two lines") << "03.04.1982\\n03.04.1983"
                                   << "15.06.2000";
        QTest::newRow("a word") << "завтра"
                                << "15.06.2000";
    }

    void pastedDates()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        MainWindowDriver driver;
        for (const QString &step :
             {QStringLiteral("pick 15.06.2000"), QStringLiteral("click month"),
              QStringLiteral("paste ") + pasted})
            RunStep(driver, step);
        QCOMPARE(driver.picker->text(), shown);
    }
};

QTEST_MAIN(DatePickerTest)
#include "datepicker_test.moc"
