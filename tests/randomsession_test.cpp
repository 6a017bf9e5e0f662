// A long session of random user actions on the real windows, checked after every action
// against a plain model of what the program must show.
//
// The seed is printed; TARVENIS_SEED=N repeats a session, TARVENIS_STEPS=N sets its length.

#include "calculation/birthdigits.h"
#include "mainwindowdriver.h"
#include "ui/datelistfile.h"
#include "ui/datelistmenu.h"
#include "ui/webview.h"

#include <QContextMenuEvent>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include <random>

namespace {

// The model keeps dates as text in this pattern and parses them back with it. That works both ways
// because the session stays within the years 1 to 9999.
const QString dateFormat = QStringLiteral("dd.MM.yyyy");

// What the Parts say the windows hold after each action.
struct Model {
    // Dates as text in the order they were added, without repeats.
    QStringList entries;
    // The row of the selected entry, or -1 for none.
    int selected = -1;
    QDate picker = QDate::currentDate();
    // Deleting or clearing entries leaves this as it is, because the chart keeps its last drawing.
    QString chartedDate;    // "" while the chart has no series
    QString chartedCaption; // the caption drawn with the separator of its drawing
    int drawings = 0;
    char32_t separator = U'.';
    bool helpShown = false;

    // What selecting an entry must do: it becomes the selected one and is charted anew with the
    // separator in force now. The row must be a valid index into the entries.
    void draw(int row)
    {
        selected = row;
        chartedDate = entries[row];
        const QDate date = QDate::fromString(chartedDate, dateFormat);
        chartedCaption = QString::fromStdString(
            CalculateBirthDigits(date.day(), date.month(), date.year(), separator).AverageCaption);
        ++drawings;
    }
};

// Regional settings with the decimal separator that captions drawn under them must show.
struct Locale {
    QLocale locale;
    char32_t separator;
};

// Falls back when the variable is unset or is not a whole number. A 0 that is set counts, so
// TARVENIS_STEPS=0 gives a session without actions.
quint64 EnvironmentNumber(const char *name, quint64 otherwise)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

// A date list as a file or dropped text: lines with dates, blanks, lines without a date and, now
// and then, a last line of bytes that are not UTF-8, which holds no date.
struct ListText {
    QByteArray bytes;
    QList<QDate> dates; // what the window must take from it, in order
    // Set when the text must raise an error box. It is a flag and not a count, since one box
    // covers the whole text however many lines are bad.
    bool reported = false;
};

template <typename Below> ListText MakeListText(Below below, const QList<QDate> &pool)
{
    // Some of these look like dates and still are none: February has no 31st, and QDate has no
    // year 0.
    static const QByteArray badLines[] = {
        "abc", "31.02.2001", "0000-12-31", "\u202E5891.70.50", "<b>05.07.1985</b>", "\U000E0001"};
    ListText text;
    // Half of the texts begin with the UTF-8 byte order mark, which must not spoil the first line.
    if (below(2) == 0)
        text.bytes += "\xEF\xBB\xBF";
    // From none to five lines, so an empty text comes up too; it brings no dates and no message.
    for (int line = below(6); line > 0; --line) {
        const QDate date = pool[below(int(pool.size()))];
        switch (below(5)) {
        case 0:
            text.bytes += badLines[below(std::size(badLines))];
            text.reported = true;
            break;
        // A line of blanks is passed over: no date and no message.
        case 1:
            text.bytes += " \t";
            break;
        case 2:
            // The ISO form is read as well, and the space and carriage return at the end of the
            // line must not matter.
            text.bytes += date.toString(QStringLiteral("yyyy-MM-dd")).toUtf8() + " \r";
            text.dates << date;
            break;
        default:
            text.bytes += date.toString(dateFormat).toUtf8();
            text.dates << date;
            break;
        }
        text.bytes += '\n';
    }
    // One text in ten ends in these bytes, with no line break after them. They can never occur in
    // UTF-8.
    if (below(10) == 0) {
        text.bytes += "\xC0\xAF";
        text.reported = true;
    }
    return text;
}

} // namespace

// Each action is done twice, on the windows through the driver and on the Model in plain data, and
// then both are compared. When the program's behaviour changes on purpose, the model's half of the
// action has to change with it.
class RandomSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestApplication(); }
    void init() { UseKnownRegionalSettings(); }
    // The session leaves whichever locale it picked last as the default, so it is set back here.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void aLongSessionKeepsToTheRules()
    {
        const quint64 seed = EnvironmentNumber("TARVENIS_SEED", std::random_device{}());
        const quint64 steps = EnvironmentNumber("TARVENIS_STEPS", 20000);
        // Printed before the first action, so that a session that crashes can be repeated too.
        qInfo("seed %llu, %llu steps (repeat with TARVENIS_SEED=%llu)", seed, steps, seed);
        std::mt19937_64 random(seed);
        // Gives 0 to bound - 1, so the bound must be at least 1; that is why actions on a row
        // first check that there are entries. The standard leaves the distribution's method to the
        // library, so a seed repeats a session with the same standard library.
        const auto below = [&random](int bound) {
            return std::uniform_int_distribution<int>(0, bound - 1)(random);
        };

        // A few dates come back again and again, so repeats and re-adds are common.
        QList<QDate> pool;
        // Days stop at 28 so that every month of every year has them.
        for (int i = 0; i < 12; ++i)
            pool << QDate(1 + below(9999), 1 + below(12), 1 + below(28));
        const QList<Locale> locales = {{QLocale::c(), U'.'},
                                       {QLocale(QLocale::German, QLocale::Germany), U','},
                                       {QLocale(QLocale::Arabic, QLocale::Egypt), U'\u066B'}};

        MainWindowDriver driver;
        TfrmAbout *help = driver.windows.frmAbout.get();
        auto *listMenu = driver.window->findChild<DateListMenu *>();
        QVERIFY(listMenu);
        const QTemporaryDir folder;
        const QString listPath = folder.filePath(QStringLiteral("list.txt"));
        Model model;
        // Dates that a list file or a drop brings: appended where not listed yet; nothing else
        // changes.
        const auto addToModel = [&model](const QList<QDate> &dates) {
            for (const QDate &date : dates) {
                const QString text = date.toString(dateFormat);
                // This also drops a date that comes twice in the same text, since the first one is
                // already listed by then.
                if (!model.entries.contains(text))
                    model.entries << text;
            }
        };
        // An action that is not possible now goes on to the next step with continue: the step is
        // used up and nothing is compared.
        for (quint64 step = 1; step <= steps; ++step) {
            QString action;
            int boxesExpected = 0;
            ErrorBoxSeen boxes;
            switch (below(17)) {
            case 0:
            case 1: {
                // One pick in four may be any day from 01.01.0001, with an offset of 0 to 3652058
                // days, the last being 31.12.9999. The others come from the pool, to make repeats
                // likely.
                const QDate date = below(4) == 0 ? QDate(1, 1, 1).addDays(below(3652059))
                                                 : pool[below(pool.size())];
                action = QStringLiteral("pick ") + date.toString(dateFormat);
                driver.picker->setDate(date);
                model.picker = date;
                break;
            }
            case 2:
            case 3: {
                action = QStringLiteral("add");
                driver.clickAdd();
                const QString text = model.picker.toString(dateFormat);
                // Adding a date already listed changes neither the selection nor the chart.
                if (!model.entries.contains(text)) {
                    model.entries << text;
                    model.draw(int(model.entries.size()) - 1);
                }
                break;
            }
            case 4:
                action = QStringLiteral("delete");
                driver.clickDelete();
                // The deleted entry's date goes back into the picker and nothing is selected
                // afterwards. With no selection the button does nothing.
                if (model.selected >= 0) {
                    model.picker =
                        QDate::fromString(model.entries.takeAt(model.selected), dateFormat);
                    model.selected = -1;
                }
                break;
            case 5:
                action = QStringLiteral("clear");
                driver.clickClear();
                // The picker and the chart are left alone, so the model keeps both.
                model.entries.clear();
                model.selected = -1;
                break;
            case 6: {
                if (model.entries.isEmpty())
                    continue;
                const int row = below(int(model.entries.size()));
                action = QStringLiteral("click row %1").arg(row);
                driver.clickRow(row);
                // A click on the entry already selected must not draw again; the count of drawings
                // would show it.
                if (row != model.selected)
                    model.draw(row);
                break;
            }
            case 7: {
                if (model.entries.isEmpty())
                    continue;
                const int last = int(model.entries.size()) - 1;
                // With nothing selected, the keys move from the entry under the focus mark, and
                // Down selects that entry itself; with no focus mark, every key goes to the first.
                const int current =
                    model.selected >= 0 ? model.selected : driver.list->currentIndex().row();
                const int down = model.selected >= 0 ? std::min(current + 1, last) : current;
                // All targets are worked out before the key is pressed, because the key moves the
                // list's current index. With three entries and row 2 selected, Down gives min(3,
                // 2) = 2, so nothing is drawn; with none selected and the focus mark on row 1, Up
                // goes to 0 and Down to 1.
                const struct {
                    Qt::Key key;
                    int row;
                } moves[] = {{Qt::Key_Up, std::max(current - 1, 0)},
                             {Qt::Key_Down, down},
                             {Qt::Key_Home, 0},
                             {Qt::Key_End, last}};
                const auto &move = moves[below(4)];
                const int row = current < 0 ? 0 : move.row;
                action = QStringLiteral("key %1").arg(QKeySequence(move.key).toString());
                QTest::keyClick(driver.list, move.key);
                if (row != model.selected)
                    model.draw(row);
                break;
            }
            case 8:
                action = QStringLiteral("help");
                QTest::mouseClick(driver.button(4), Qt::LeftButton);
                // Holds also when the window is already open: a second click must not hide it.
                model.helpShown = true;
                break;
            case 9:
                if (!model.helpShown)
                    continue;
                action = QStringLiteral("help: Ok");
                QTest::mouseClick(help->findChild<QPushButton *>(QStringLiteral("Button1")),
                                  Qt::LeftButton);
                model.helpShown = false;
                break;
            case 10:
                if (!model.helpShown)
                    continue;
                action = QStringLiteral("help: close from the title bar");
                help->close();
                model.helpShown = false;
                break;
            case 11: {
                const Locale &locale = locales[below(int(locales.size()))];
                action = QStringLiteral("regional settings ") + locale.locale.name();
                QLocale::setDefault(locale.locale);
                QEvent localeChange(QEvent::LocaleChange);
                // Setting the default locale tells the windows nothing, so the event is sent by
                // hand; sendEvent returns after it has been handled.
                QCoreApplication::sendEvent(qApp, &localeChange);
                // Counts from the next drawing on. The caption already on the chart must keep its
                // old separator.
                model.separator = locale.separator;
                break;
            }
            case 12: {
                // The open dialog would stall the session: the file goes through what the menu
                // does with the path chosen.
                const ListText text = MakeListText(below, pool);
                // The bytes are shown as hex, so that a failure message names exactly what was
                // read, unprintable characters included.
                action = QStringLiteral("open list ") + QString::fromLatin1(text.bytes.toHex());
                QVERIFY(WriteTestFile(listPath, text.bytes));
                boxes =
                    AnswerErrorBoxes([&] { listMenu->openListFile(QFile::encodeName(listPath)); });
                boxesExpected = text.reported ? 1 : 0;
                addToModel(text.dates);
                break;
            }
            case 13: {
                action = QStringLiteral("save list");
                // An empty string means the file was written. The entries come from the window and
                // the expected bytes from the model: one date a line, each line ended, the last
                // one too.
                QCOMPARE(WriteDateListFile(listPath, driver.entries()), QString());
                QByteArray expected;
                for (const QString &entry : model.entries)
                    expected += entry.toUtf8() + '\n';
                QCOMPARE(ReadTestFile(listPath), expected);
                break;
            }
            case 14: {
                const ListText text = MakeListText(below, pool);
                const bool asFile = below(2) == 0;
                action = QLatin1String(asFile ? "drop file " : "drop text ") +
                         QString::fromLatin1(text.bytes.toHex());
                // Dropped text comes as characters: bytes that are not UTF-8 cannot be dropped.
                if (!asFile && text.bytes.endsWith("\xC0\xAF"))
                    continue;
                QMimeData dropped;
                if (asFile) {
                    QVERIFY(WriteTestFile(listPath, text.bytes));
                    dropped.setUrls({QUrl::fromLocalFile(listPath)});
                } else {
                    dropped.setText(QString::fromUtf8(text.bytes));
                }
                QVERIFY(driver.dropOnList(dropped));
                // The drop itself returns before its text is taken in, so the events are processed
                // here, where an error box can be answered.
                boxes = AnswerErrorBoxes([] { QCoreApplication::processEvents(); });
                boxesExpected = text.reported ? 1 : 0;
                addToModel(text.dates);
                break;
            }
            case 15: {
                const QDate date = pool[below(int(pool.size()))];
                action = QStringLiteral("type ") + date.toString(dateFormat);
                // The user comes back to the main window first, when the help window has the
                // keyboard, and tabs into the picker, which selects its day field. Not from the
                // list: focusing it makes its first entry current, which the model does not follow.
                driver.window->activateWindow();
                // The window system may activate the window some time later, so this waits;
                // figures typed earlier could go to the help window.
                QTRY_COMPARE(QApplication::activeWindow(), driver.window);
                // If the picker had the focus already, setFocus would do nothing and the day field
                // would not be selected anew.
                driver.picker->clearFocus();
                driver.picker->setFocus(Qt::TabFocusReason);
                // The figures go in without separators, 05.07.1985 as 05071985, so the picker has
                // to move from field to field by itself.
                for (const QChar figure : date.toString(QStringLiteral("ddMMyyyy")))
                    MainWindowDriver::press(QString(figure));
                model.picker = date;
                break;
            }
            case 16: {
                // The list's context menu, left without a choice.
                action = QStringLiteral("context menu");
                QList<MenuEntry> entries;
                // Has to be arranged before the event is sent: the menu opens and is answered
                // while sendEvent runs, and its entries are filled in by the time that returns.
                AnswerNextMenu(entries, {});
                QWidget *viewport = driver.list->viewport();
                const QPoint at = viewport->rect().center();
                QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
                QCoreApplication::sendEvent(viewport, &event);
                // The list's two, then the chart's three.
                QCOMPARE(entries.size(), 5);
                // Saving needs at least one entry in the list, and the chart's first choice needs
                // a drawn chart, even if its entry has since been deleted.
                QCOMPARE(entries[1].enabled, !model.entries.isEmpty());
                QCOMPARE(entries[2].enabled, !model.chartedDate.isEmpty());
                break;
            }
            }
            // Work the action left in the event queue must be finished before the windows are
            // compared.
            QCoreApplication::processEvents();

            const QString where =
                QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(step).arg(action);
            const QList<LineSeries *> series = driver.chart->seriesList();
            // The chart has either no series or exactly two, the first titled with the date and
            // the second with the caption. The count of drawings catches a needless redraw that
            // would look the same.
            const bool same =
                boxes.count == boxesExpected && driver.entries() == model.entries &&
                driver.selectedRow() == model.selected && driver.picker->date() == model.picker &&
                driver.drawings->count() == model.drawings &&
                help->isVisible() == model.helpShown &&
                (model.chartedDate.isEmpty()
                     ? series.isEmpty()
                     : series.size() == 2 && series[0]->title() == model.chartedDate &&
                           series[1]->title() == model.chartedCaption);
            if (!same) {
                // QFAIL leaves the test at the first difference, as later steps would start from a
                // state the model no longer matches.
                QFAIL(
                    qPrintable(QStringLiteral("%1: the window differs from the model: entries [%2] "
                                              "against [%3], selected %4 against %5, chart '%6' "
                                              "against '%7', drawings %8 against %9, messages "
                                              "%10 against %11, picker %12 against %13")
                                   .arg(where, driver.entries().join(QLatin1Char(' ')),
                                        model.entries.join(QLatin1Char(' ')))
                                   .arg(driver.selectedRow())
                                   .arg(model.selected)
                                   .arg(driver.chartedDate(), model.chartedDate)
                                   .arg(driver.drawings->count())
                                   .arg(model.drawings)
                                   .arg(boxes.count)
                                   .arg(boxesExpected)
                                   .arg(driver.picker->date().toString(dateFormat),
                                        model.picker.toString(dateFormat))));
            }
        }
    }
};

// The test class is declared in this source and not in a header, so its moc code has to be
// included below it.
QTEST_MAIN(RandomSessionTest)
#include "randomsession_test.moc"
