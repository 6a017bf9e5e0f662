#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

class DateListBox;
class DateListReader;
class DatePicker;
class QWidget;

// Dates taken into the list from outside: date list files, start-up arguments and dropped text.
// Each import reads under the wait cursor and appends to the end of the list the dates it does
// not hold yet, in the order read; the selection, the picker and the chart stay as they were.
// Files that take more than a moment to read show how far the reading has come, with a button
// that cancels it and leaves the list as it was. What could not be read is told in one message,
// which the caller shows when it is ready.
class DateListImport {
public:
    struct Result {
        int added = 0;
        QString problems; // empty when everything was read
    };

    // `picker` tells which dates the list can take; `window` parents the message.
    DateListImport(DateListBox &list, const DatePicker &picker, QWidget &window);

    // `path` is the system's bytes for the file's path.
    Result importFile(const QByteArray &path);
    // Each argument is a date or the path of a date list file, as the system passed it.
    Result importArguments(const QList<QByteArray> &arguments);
    // The local files among `urls`, or else `text`.
    Result importDropped(const QList<QUrl> &urls, const QString &text);

    // Shows the problems of `result` in one message; nothing when there are none.
    void report(const Result &result);

private:
    template <typename Read> Result import(qint64 fileBytes, Read read);

    DateListBox &m_list;
    const DatePicker &m_picker;
    QWidget &m_window;
};
