#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class DateListBox;
class DateListReader;
class DatePicker;
class QPoint;
class QWidget;

// The date list's context menu, "Открыть список…" and "Сохранить список…", and the files and
// date text dropped onto the list. Opened dates go to the end of the list, repeats left out;
// the selection, the picker and the chart stay as they were.
class DateListMenu : public QObject {
    Q_OBJECT

public:
    // `window` holds the list and parents the menu and the dialogs; `picker` tells which dates
    // the list can take.
    DateListMenu(DateListBox &list, const DatePicker &picker, QWidget &window);

    void popup(const QPoint &globalPosition);

    // A reader for the dates that this list can take.
    DateListReader reader() const;
    // Appends the dates of `reader` that are not listed yet; returns how many were added.
    int addDates(const DateListReader &reader);
    // Shows, in one message, what `reader` could not read; nothing when it read everything.
    void reportProblems(const DateListReader &reader);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openList();
    void saveList();
    void addDropped(const QList<QUrl> &urls, const QString &text);

    DateListBox &m_list;
    const DatePicker &m_picker;
    QWidget &m_window;
};
