// A long session of random user actions on the real windows, checked after every action
// against a plain model of what the program must show.
//
// The seed is printed; TARVENIS_SEED=N repeats a session, TARVENIS_STEPS=N sets its length.

#include "calculation/birthdigits.h"
#include "mainwindowdriver.h"
#include "ui/webview.h"

#include <QLocale>
#include <QPushButton>

#include <random>

namespace {

const QString dateFormat = QStringLiteral("dd.MM.yyyy");

// What the Parts say the windows hold after each action.
struct Model {
    QStringList entries;
    int selected = -1;
    QDate picker = QDate::currentDate();
    QString chartedDate;    // "" while the chart has no series
    QString chartedCaption; // the caption drawn with the separator of its drawing
    int drawings = 0;
    char32_t separator = U'.';
    bool helpShown = false;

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

struct Locale {
    QLocale locale;
    char32_t separator;
};

quint64 EnvironmentNumber(const char *name, quint64 otherwise)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

} // namespace

class RandomSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestApplication(); }
    void init() { UseKnownRegionalSettings(); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void aLongSessionKeepsToTheRules()
    {
        const quint64 seed = EnvironmentNumber("TARVENIS_SEED", std::random_device{}());
        const quint64 steps = EnvironmentNumber("TARVENIS_STEPS", 20000);
        qInfo("seed %llu, %llu steps (repeat with TARVENIS_SEED=%llu)", seed, steps, seed);
        std::mt19937_64 random(seed);
        const auto below = [&random](int bound) {
            return std::uniform_int_distribution<int>(0, bound - 1)(random);
        };

        // A few dates come back again and again, so repeats and re-adds are common.
        QList<QDate> pool;
        for (int i = 0; i < 12; ++i)
            pool << QDate(100 + below(9900), 1 + below(12), 1 + below(28));
        const QList<Locale> locales = {{QLocale::c(), U'.'},
                                       {QLocale(QLocale::German, QLocale::Germany), U','},
                                       {QLocale(QLocale::Arabic, QLocale::Egypt), U'\u066B'}};

        MainWindowDriver driver;
        TfrmAbout *help = driver.windows.frmAbout.get();
        Model model;
        for (quint64 step = 1; step <= steps; ++step) {
            QString action;
            switch (below(12)) {
            case 0:
            case 1: {
                const QDate date = below(4) == 0 ? QDate(100, 1, 1).addDays(below(3615000))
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
                if (!model.entries.contains(text)) {
                    model.entries << text;
                    model.draw(int(model.entries.size()) - 1);
                }
                break;
            }
            case 4:
                action = QStringLiteral("delete");
                driver.clickDelete();
                if (model.selected >= 0) {
                    model.picker =
                        QDate::fromString(model.entries.takeAt(model.selected), dateFormat);
                    model.selected = -1;
                }
                break;
            case 5:
                action = QStringLiteral("clear");
                driver.clickClear();
                model.entries.clear();
                model.selected = -1;
                break;
            case 6: {
                if (model.entries.isEmpty())
                    continue;
                const int row = below(int(model.entries.size()));
                action = QStringLiteral("click row %1").arg(row);
                driver.clickRow(row);
                if (row != model.selected)
                    model.draw(row);
                break;
            }
            case 7: {
                if (model.entries.isEmpty())
                    continue;
                const int last = int(model.entries.size()) - 1;
                const int current = model.selected;
                const struct {
                    Qt::Key key;
                    int row;
                } moves[] = {{Qt::Key_Up, std::max(current - 1, 0)},
                             {Qt::Key_Down, std::min(current + 1, last)},
                             {Qt::Key_Home, 0},
                             {Qt::Key_End, last}};
                const auto &move = moves[below(4)];
                // With nothing current, every movement key goes to the first entry.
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
                QCoreApplication::sendEvent(qApp, &localeChange);
                model.separator = locale.separator;
                break;
            }
            }
            QCoreApplication::processEvents();

            const QString where =
                QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(step).arg(action);
            const QList<LineSeries *> series = driver.chart->seriesList();
            const bool same =
                driver.entries() == model.entries && driver.selectedRow() == model.selected &&
                driver.picker->date() == model.picker &&
                driver.drawings->count() == model.drawings &&
                help->isVisible() == model.helpShown &&
                (model.chartedDate.isEmpty()
                     ? series.isEmpty()
                     : series.size() == 2 && series[0]->title() == model.chartedDate &&
                           series[1]->title() == model.chartedCaption);
            if (!same) {
                QFAIL(
                    qPrintable(QStringLiteral("%1: the window differs from the model: entries [%2] "
                                              "against [%3], selected %4 against %5, chart '%6' "
                                              "against '%7', drawings %8 against %9")
                                   .arg(where, driver.entries().join(QLatin1Char(' ')),
                                        model.entries.join(QLatin1Char(' ')))
                                   .arg(driver.selectedRow())
                                   .arg(model.selected)
                                   .arg(driver.chartedDate(), model.chartedDate)
                                   .arg(driver.drawings->count())
                                   .arg(model.drawings)));
            }
        }
    }
};

QTEST_MAIN(RandomSessionTest)
#include "randomsession_test.moc"
