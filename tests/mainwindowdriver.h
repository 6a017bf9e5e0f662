#pragma once

// Drives the main window as a user does: the picker, the tool buttons, the list, the keyboard.

#include "app/startup.h"
#include "chart/linechart.h"
#include "platform/dateformat.h"
#include "ui/datelistbox.h"
#include "ui/datepicker.h"
#include "ui/textlist.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

// Tells the application that the user's regional settings changed, as the system does.
inline void AnnounceLocaleChange()
{
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &localeChange);
}

// The regional settings every window test starts from, whatever the machine's are: C number
// formats (a full stop as decimal separator) and the short date format they give.
inline void UseKnownRegionalSettings()
{
    QLocale::setDefault(QLocale::c());
    AnnounceLocaleChange();
    SetShortDateFormat(QLocale::c().dateFormat(QLocale::ShortFormat));
}

// Makes `locale` the language of the program while it lives, as a change of the user's regional
// settings does, and puts the one before back.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale &locale)
    {
        QLocale::setDefault(locale);
        AnnounceLocaleChange();
    }
    ~LocaleScope()
    {
        QLocale::setDefault(m_saved);
        AnnounceLocaleChange();
    }

private:
    QLocale m_saved;
};

// For initTestCase(): the application as the program readies it, with known regional settings.
inline void PrepareTestApplication()
{
    QLocale::setDefault(QLocale::c());
    PrepareApplication();
    UseKnownRegionalSettings();
}

class MainWindowDriver {
public:
    MainWindowDriver() : windows(CreateWindows()), window(windows.frmMain.get())
    {
        window->show();
        QVERIFY2(QTest::qWaitForWindowExposed(window), "the main window never appeared");
        picker = window->findChild<DatePicker *>(QStringLiteral("dtpBirth"));
        list = window->findChild<DateListBox *>(QStringLiteral("ListBox1"));
        chart = window->findChild<LineChart *>(QStringLiteral("Chart1"));
        drawings = std::make_unique<QSignalSpy>(
            window->findChild<QAction *>(QStringLiteral("actGraph")), &QAction::triggered);
    }

    QToolButton *button(int number) const
    {
        return window->findChild<QToolButton *>(QStringLiteral("SpeedButton%1").arg(number));
    }

    void clickAdd() { QTest::mouseClick(button(1), Qt::LeftButton); }
    void clickDelete() { QTest::mouseClick(button(2), Qt::LeftButton); }
    void clickClear() { QTest::mouseClick(button(3), Qt::LeftButton); }

    void pickAndAdd(const QDate &date)
    {
        picker->setDate(date);
        clickAdd();
    }

    // A key as the user presses it: to the control that has the focus, or to an open popup such
    // as the picker's calendar, which takes the keyboard while it is open. `keys` as a key
    // sequence names one, e.g. "Tab", "Shift+Tab", "Ctrl+Space".
    static void press(const QString &keys)
    {
        const QKeyCombination key = QKeySequence(keys)[0];
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup->windowHandle(), key.key(), key.keyboardModifiers());
            return;
        }
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(focused, "no control has the focus");
        QTest::keyClick(focused, key.key(), key.keyboardModifiers());
    }

    // Where the picker shows its day (0), month (1) or year (2), in the picker.
    QPoint pickerFieldPosition(int field) const
    {
        auto *edit = picker->findChild<QLineEdit *>();
        const QString text = edit->text();
        int index = 0;
        for (int stops = 0; stops < field && index < text.size(); ++index)
            stops += text[index] == QLatin1Char('.');
        const QFontMetrics metrics = edit->fontMetrics();
        const int x = edit->contentsRect().left() + 2 +
                      metrics.horizontalAdvance(text.left(index)) +
                      metrics.horizontalAdvance(QStringLiteral("0")) / 2;
        return edit->mapTo(picker, QPoint(x, edit->height() / 2));
    }

    void clickPickerField(int field)
    {
        auto *edit = picker->findChild<QLineEdit *>();
        QTest::mouseClick(edit, Qt::LeftButton, {},
                          edit->mapFrom(picker, pickerFieldPosition(field)));
    }

    // A click on the picker's drop-down arrow.
    void clickPickerArrow()
    {
        QTest::mouseClick(picker, Qt::LeftButton, {},
                          QPoint(picker->width() - 6, picker->height() / 2));
    }

    // Notches of the mouse wheel over one of the picker's fields, up (positive) or down.
    void turnWheelOverPicker(int field, int notches)
    {
        const QPoint at = pickerFieldPosition(field);
        QWheelEvent wheel(at, picker->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(picker, &wheel);
    }

    // Moves from the list into the picker with `entry` (Tab or Shift+Tab), which selects its day
    // field, and types: each field moves on to the next when it is full. "<" and ">" stand for
    // the left and right arrow keys.
    void typeIntoPicker(const QString &keys, const QString &entry = QStringLiteral("Tab"))
    {
        list->setFocus(Qt::OtherFocusReason);
        press(entry);
        QVERIFY(picker->hasFocus());
        for (const QChar key : keys)
            press(key == u'<'   ? QStringLiteral("Left")
                  : key == u'>' ? QStringLiteral("Right")
                                : QString(key));
    }

    void clickRow(int row, Qt::KeyboardModifiers modifiers = {},
                  Qt::MouseButton button = Qt::LeftButton)
    {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), button, modifiers, rect.center());
    }

    // Drops `dropped` onto the list as the mouse does; true when the list took both the drag and
    // the drop. The list reads what was dropped once the drop has ended.
    bool dropOnList(QMimeData &dropped)
    {
        QWidget *viewport = list->viewport();
        const QPoint at = viewport->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        return enter.isAccepted() && drop.isAccepted();
    }

    // A click in the list's blank area below its entries.
    void clickBelowTheEntries()
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(10, list->viewport()->height() - 5));
    }

    QStringList entries() const
    {
        QStringList texts;
        for (qsizetype i = 0; i < list->entries().size(); ++i)
            texts << list->entries().at(i).toString();
        return texts;
    }

    int selectedRow() const { return list->selectedRow(); }

    // The date text the chart shows, or "" when it has no series.
    QString chartedDate() const
    {
        return chart->seriesList().isEmpty() ? QString() : chart->seriesList().front()->title();
    }

    // Lets the chart's scheduled redraw and the window's paint run.
    static void settle() { QCoreApplication::processEvents(); }

    ApplicationWindows windows;
    TfrmMain *window;
    DatePicker *picker = nullptr;
    DateListBox *list = nullptr;
    LineChart *chart = nullptr;
    std::unique_ptr<QSignalSpy> drawings;
};

// Answers a file dialog as a user does: the path put into its name field, then its accept
// button (Save or Open) pressed. The name field is filled at once, as a paste does: typing
// would open its completer's list over the buttons.
inline void ChooseInFileDialog(QFileDialog *dialog, const QString &path)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(name && buttons);
    name->setText(path);
    QPushButton *accept =
        buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                        : QDialogButtonBox::Open);
    QTest::mouseClick(accept, Qt::LeftButton);
}

// Writes a small file for a test; false when it cannot.
inline bool WriteTestFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The bytes of a file, or none when it cannot be read.
inline QByteArray ReadTestFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct MenuEntry {
    QString text;
    bool enabled;
};

// An entry's words as a user reads them: without the mnemonic's mark and the shortcut shown
// after a tab.
inline QString PlainMenuText(const QString &text)
{
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// Answers the context menu that the next event opens: its entries as the menu shows them
// (separators left out) go into `entries`, and the one named `choose`, if any, is picked.
inline void AnswerNextMenu(QList<MenuEntry> &entries, const QString &choose)
{
    QTimer::singleShot(0, [&entries, choose] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = PlainMenuText(action->text());
            entries.append({text, action->isEnabled()});
            if (text == choose)
                chosen = action;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    });
}

// While it lives, hands every modal dialog of type Dialog that comes up to `answer`, which must
// close it.
template <typename Dialog> class DialogAnswerer {
public:
    explicit DialogAnswerer(std::function<void(Dialog *)> answer)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [answer = std::move(answer)] {
            if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget()))
                answer(dialog);
        });
        m_poll.start(10);
    }

private:
    QTimer m_poll;
};

// What the error boxes showed while an action ran; each was answered with OK. Every box must show
// its text as plain text: messages quote file names and lines from outside.
struct ErrorBoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int count = 0;
};

inline ErrorBoxSeen AnswerErrorBoxes(const std::function<void()> &action)
{
    ErrorBoxSeen seen;
    const DialogAnswerer<QMessageBox> answerer([&seen](QMessageBox *box) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        ++seen.count;
        const Qt::TextFormat format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
        QCOMPARE(format, Qt::PlainText);
    });
    action();
    return seen;
}
