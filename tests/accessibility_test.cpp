// What assistive technology reads of the windows: every control's name, and the chart told in
// words, anew with each drawing. Qt raises accessibility events only while its bridge to the
// desktop's accessibility bus is live, so this runs on a virtual display with that bus.

#include "mainwindowdriver.h"

#include <QAccessible>

namespace {

// A text that does not fit the pattern gives an invalid QDate rather than an error, so the dates
// in the tables need both leading zeros and a four-figure year.
QDate Date(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

// Qt owns the interface and keeps it in its cache for the object, so the tests must not delete it.
QAccessibleInterface *AccessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// While it lives, takes the accessibility events in place of the platform's bridge, and notes
// what the object that raised each one said of itself at that moment.
class AccessibilityEvents {
public:
    // The texts are copied during the event, because a query made after the test has settled would
    // give the latest state and not what a screen reader would have heard at that moment.
    struct Seen {
        QObject *object;
        QAccessible::Event type;
        QString name;
        QString description;
    };

    // installUpdateHandler returns the handler it replaces, which is kept so that the destructor
    // can put it back.
    AccessibilityEvents() : m_previousHandler(QAccessible::installUpdateHandler(&Record))
    {
        seen().clear();
    }
    // Restoring the old handler lets the tests that run later raise their events to the platform
    // again.
    ~AccessibilityEvents()
    {
        QAccessible::installUpdateHandler(m_previousHandler);
        seen().clear();
    }

    // The handler is a plain function pointer with no room for an instance, so Record needs a
    // static place to write to. The list is therefore shared: a second instance alive at the same
    // time would empty the first one's list.
    static QList<Seen> &seen()
    {
        static QList<Seen> events;
        return events;
    }

private:
    // An object with no interface is still noted, with empty texts, so that its event is not lost.
    static void Record(QAccessibleEvent *event)
    {
        QAccessibleInterface *source = event->accessibleInterface();
        seen().append({event->object(), event->type(),
                       source ? source->text(QAccessible::Name) : QString(),
                       source ? source->text(QAccessible::Description) : QString()});
    }

    QAccessible::UpdateHandler m_previousHandler;
};

} // namespace

// Each test makes its own MainWindowDriver, and a test with a table makes one for each row, so
// dates and selections do not carry over. The tests that read the chart call settle() before they
// query it.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before the tests and skips them all if it fails. The bridge comes up some
    // time after the application starts, so its state is polled for up to ten seconds.
    void initTestCase()
    {
        PrepareApplication();
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bus", 10000);
    }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // The control's object name doubles as the row's tag, so a failure names the control. The
        // texts go through fromUtf8 because the expected names are Cyrillic.
        const auto row = [](const char *window, const char *control, const char *name) {
            QTest::newRow(control) << QString::fromUtf8(window) << QString::fromUtf8(control)
                                   << QString::fromUtf8(name);
        };
        row("frmMain", "dtpBirth", "Дата рождения");
        row("frmMain", "ListBox1", "Список дат");
        row("frmMain", "SpeedButton1", "добавить в список");
        row("frmMain", "SpeedButton2", "удалить из списка");
        row("frmMain", "SpeedButton3", "очистить список");
        row("frmMain", "SpeedButton4", "справка");
        row("frmAbout", "WebBrowser1", "Страница справки");
        row("frmAbout", "Button1", "Ok");
    }

    void everyControlHasAName()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        MainWindowDriver driver;
        // The two windows have different classes, so both branches are cast to QWidget to give the
        // conditional one type.
        QWidget *windowWidget = window == QLatin1String("frmMain")
                                    ? static_cast<QWidget *>(driver.windows.frmMain.get())
                                    : static_cast<QWidget *>(driver.windows.frmAbout.get());
        // The lookup goes by object name: renaming a control in the program makes this null and
        // fails the check below.
        auto *widget = windowWidget->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(AccessibleOf(widget)->text(QAccessible::Name), name);
    }

    void thePickerIsLabelledByItsLabel()
    {
        MainWindowDriver driver;
        // Each relation pairs an interface with the kind of relation. The test wants exactly one
        // label, and compares objects, so another label with the same text would not pass.
        const auto labels = AccessibleOf(driver.picker)->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->object(),
                 driver.window->findChild<QObject *>(QStringLiteral("Label1")));
    }

    // The picker reads as the field the keys step: its number and range, Increase and Decrease
    // as Up and Down, and a value set as if typed; its text is the date shown.
    void thePickerReadsAsItsField_data()
    {
        QTest::addColumn<QString>("date");
        // Fields count from the left: 0 is the day, 1 the month, 2 the year.
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("increased");
        QTest::addColumn<QString>("decreased");
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("afterSet");
        // February 2001 has 28 days, so the day is already at its maximum: increasing leaves the
        // date as it is and does not wrap round to 1.
        QTest::newRow("the day of 28.02.2001") << "28.02.2001" << 0 << 28 << 1 << 28 << "28.02.2001"
                                               << "27.02.2001" << 15 << "15.02.2001";
        // A day that the new month lacks is cut to that month's last day: 31 January becomes 29
        // February in the leap year 2000, and 30 April when the month is set to 4. Decreasing
        // month 1 changes nothing.
        QTest::newRow("the month of 31.01.2000")
            << "31.01.2000" << 1 << 1 << 1 << 12 << "29.02.2000"
            << "31.01.2000" << 4 << "30.04.2000";
        // Leaving a leap year turns 29 February into the 28th. Setting 85 means the year 85 and
        // not 1985.
        QTest::newRow("the year of 29.02.2000")
            << "29.02.2000" << 2 << 2000 << 1 << 9999 << "28.02.2001"
            << "28.02.1999" << 85 << "28.02.0085";
    }

    void thePickerReadsAsItsField()
    {
        QFETCH(QString, date);
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, increased);
        QFETCH(QString, decreased);
        QFETCH(int, set);
        QFETCH(QString, afterSet);
        MainWindowDriver driver;
        QAccessibleInterface *picker = AccessibleOf(driver.picker);
        // Run before each operation, since the one before it has changed the date. The click comes
        // after setDate so that the wanted field is the current one when the operation acts on it.
        const auto start = [&driver, &date, field] {
            driver.picker->setDate(Date(date));
            driver.clickPickerField(field);
        };
        start();
        QCOMPARE(picker->text(QAccessible::Value), date);
        // The value interface is null where an accessible object offers no number, so it is
        // checked before use, as the action interface is below.
        QAccessibleValueInterface *number = picker->valueInterface();
        QVERIFY(number);
        QCOMPARE(number->currentValue().toInt(), value);
        QCOMPARE(number->minimumValue().toInt(), minimum);
        QCOMPARE(number->maximumValue().toInt(), maximum);

        QAccessibleActionInterface *actions = picker->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(driver.picker->text(), increased);
        // The widget's own text and the text given to a screen reader must agree after a step.
        QCOMPARE(picker->text(QAccessible::Value), increased);
        start();
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(driver.picker->text(), decreased);
        start();
        number->setCurrentValue(set);
        QCOMPARE(driver.picker->text(), afterSet);
        QCOMPARE(number->currentValue().toInt(), set);
    }

    // No date has been added here, so the name alone must tell the state and the description stays
    // empty.
    void anEmptyChartSaysSo()
    {
        MainWindowDriver driver;
        MainWindowDriver::settle();
        QAccessibleInterface *chart = AccessibleOf(driver.chart);
        QCOMPARE(chart->role(), QAccessible::Chart);
        QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("График пуст"));
        QCOMPARE(chart->text(QAccessible::Description), QString());
    }

    void theChartReadsWhatThePictureShows_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // 507 * 1985 = 1006395, and the digit at position p gives the mark 10p + digit: the 6 in
        // fourth place gives 46, in the year 1985 + 46 = 2031. The digits add up to 24, and 24 / 7
        // is 3.4 to a tenth. The mark 0 at the start carries no year.
        QTest::newRow("05.07.1985")
            << "05.07.1985"
            << "График 05.07.1985"
            << "Произведение 1006395\n"
               "Отметки: 0; 11 - 1996г.; 20 - 2005г.; 30 - 2015г.; 46 - 2031г.; 53 - 2038г.; "
               "69 - 2054г.; 75 - 2060г.\n"
               "Среднее: ЖУ 3.4";
        // 3112 * 5000 = 15560000. Its closing zeros still give marks, at 50, 60, 70 and 80, and 17
        // / 8 = 2.125 reads as 2.1.
        QTest::newRow("31.12.5000, eight digits")
            << "31.12.5000"
            << "График 31.12.5000"
            << "Произведение 15560000\n"
               "Отметки: 0; 11 - 5011г.; 25 - 5025г.; 35 - 5035г.; 46 - 5046г.; 50 - 5050г.; "
               "60 - 5060г.; 70 - 5070г.; 80 - 5080г.\n"
               "Среднее: ЖУ 2.1";
    }

    void theChartReadsWhatThePictureShows()
    {
        QFETCH(QString, date);
        QFETCH(QString, name);
        QFETCH(QString, description);
        MainWindowDriver driver;
        driver.pickAndAdd(Date(date));
        MainWindowDriver::settle();
        QAccessibleInterface *chart = AccessibleOf(driver.chart);
        QCOMPARE(chart->text(QAccessible::Name), name);
        QCOMPARE(chart->text(QAccessible::Description), description);
        // A single element: nothing of the chart's inner widgets is left to wander into.
        QCOMPARE(chart->childCount(), 0);
    }

    // A screen reader learns of a new chart from the chart's change events, and reads the new
    // chart when it asks at that moment.
    void eachDrawingTellsThatTheChartChanged()
    {
        // Two dates are needed so that the click on row 0 replaces one chart by another. Settling
        // here lets the events of the two additions pass before recording starts.
        MainWindowDriver driver;
        driver.pickAndAdd(Date(QStringLiteral("05.07.1985")));
        driver.pickAndAdd(Date(QStringLiteral("31.12.5000")));
        MainWindowDriver::settle();

        const AccessibilityEvents events;
        driver.clickRow(0);
        MainWindowDriver::settle();

        QList<QAccessible::Event> chartEvents;
        for (const AccessibilityEvents::Seen &event : AccessibilityEvents::seen()) {
            // The click may raise events from other controls too, such as the list, and those say
            // nothing about the chart.
            if (event.object != driver.chart)
                continue;
            chartEvents.append(event.type);
            // The new name must be in place by the time of the event: a chart that raised it first
            // and changed its texts afterwards would show the old date here.
            QCOMPARE(event.name, QStringLiteral("График 05.07.1985"));
            QVERIFY(event.description.startsWith(QStringLiteral("Произведение 1006395\n")));
        }
        // These two checks also catch the case of no chart events at all, in which the loop above
        // would compare nothing.
        QVERIFY(chartEvents.contains(QAccessible::NameChanged));
        QVERIFY(chartEvents.contains(QAccessible::DescriptionChanged));
    }
};

// Supplies main(). The moc file has to be included below because the Q_OBJECT class is declared in
// a source file, not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
