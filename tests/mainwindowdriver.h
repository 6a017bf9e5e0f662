#pragma once

// Drives the main window as a user does: the picker, the tool buttons, the list, the keyboard.

#include "app/startup.h"
#include "chart/linechart.h"

#include <QAction>
#include <QDateEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

class MainWindowDriver {
public:
    MainWindowDriver() : windows(CreateWindows()), window(windows.frmMain.get())
    {
        window->show();
        QVERIFY2(QTest::qWaitForWindowExposed(window), "the main window never appeared");
        picker = window->findChild<QDateEdit *>(QStringLiteral("dtpBirth"));
        list = window->findChild<QListWidget *>(QStringLiteral("ListBox1"));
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

    // Tabs into the picker, which selects its day field, and types: each field moves on to the
    // next when it is full.
    void typeIntoPicker(const QString &figures)
    {
        list->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::keyClicks(picker, figures);
    }

    void clickRow(int row)
    {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    QStringList entries() const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    int selectedRow() const
    {
        const QList<QListWidgetItem *> selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.front());
    }

    // The date text the chart shows, or "" when it has no series.
    QString chartedDate() const
    {
        return chart->seriesList().isEmpty() ? QString() : chart->seriesList().front()->title();
    }

    // Lets the chart's scheduled redraw and the window's paint run.
    static void settle() { QCoreApplication::processEvents(); }

    ApplicationWindows windows;
    TfrmMain *window;
    QDateEdit *picker = nullptr;
    QListWidget *list = nullptr;
    LineChart *chart = nullptr;
    std::unique_ptr<QSignalSpy> drawings;
};

// Writes a small file for a test; false when it cannot.
inline bool WriteTestFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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

// What the error boxes showed while an action ran; each was answered with OK.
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
        box->button(QMessageBox::Ok)->click();
    });
    action();
    return seen;
}
