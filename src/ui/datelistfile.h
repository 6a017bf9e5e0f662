#pragma once

#include "calculation/linereader.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Date list files: text, one date per line, read line by line as the calculator tarvenis-digits
// reads them (calculation/linereader.h). Lines may be "dd.MM.yyyy", "d.M.yyyy" or "yyyy-MM-dd",
// with blanks around them; empty lines, a byte-order mark and CRLF line ends do no harm, and a
// line that holds no date (a note, text that is not UTF-8) is reported and the others are read.

// Gathers the dates of files, dropped text and start-up arguments, each date once, in the order
// first read, with a note of everything that could not be read. Paths are the system's bytes,
// so that a file whose name is not UTF-8 is opened and named as it is.
class DateListReader {
public:
    // Told how many bytes of files have been read so far; returning false cancels the reading.
    using Progress = std::function<bool(qint64 bytesRead)>;

    // Dates outside [earliest, latest] count as lines without a date: the list takes only dates
    // that the picker can hold.
    DateListReader(const QDate &earliest, const QDate &latest, Progress progress = {});

    // A file that cannot be read, or is larger than a few megabytes, adds nothing.
    void readFile(const QByteArray &path);
    // `source` names the text in the note, with a capital letter: "Перетащенный текст".
    void readText(const QByteArray &text, const QString &source);
    // Each argument is a date or the path of a date list file; an argument that begins with "-"
    // is an option, of which there are none, until "--" ends the options.
    void readArguments(const QList<QByteArray> &arguments);

    const QList<QDate> &dates() const { return m_dates; }
    // The user cancelled through the progress: what was read is not to be used.
    bool cancelled() const { return m_cancelled; }
    // What could not be read, one paragraph for each source, the first few of them and the
    // number of the others; empty when everything was read.
    QString problems() const;

private:
    void readArgument(const QByteArray &argument);
    void readLines(const LineReader::Source &source, const QString &sourceName);
    bool take(const QDate &date);
    void dropDatesFrom(qsizetype first);

    QDate m_earliest;
    QDate m_latest;
    Progress m_progress;
    qint64 m_bytesRead = 0;
    bool m_cancelled = false;
    QList<QDate> m_dates;
    // Whether each day of [earliest, latest] has been read: repeats cost nothing, so that memory
    // follows the dates, not the copies of them that were read.
    std::vector<bool> m_seen;
    QStringList m_problems;
};

// Writes `dates`, one a line, to `path`; an existing file is replaced only once the new one is
// on the disk. Returns the reason when it could not be written, or an empty text.
QString WriteDateListFile(const QString &path, const QStringList &dates);
