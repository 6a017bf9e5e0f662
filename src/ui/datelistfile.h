#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Date list files: plain UTF-8 text, one date per line, as the calculator tarvenis-digits reads
// them. Lines may be "dd.MM.yyyy", "d.M.yyyy" or "yyyy-MM-dd", with blanks around them; empty
// lines, a byte-order mark and CRLF line ends do no harm.

// Gathers the dates of files, dropped text and start-up arguments, in the order read, with a
// note of everything that could not be read.
class DateListReader {
public:
    // Dates outside [earliest, latest] count as lines without a date: the list takes only dates
    // that the picker can hold.
    DateListReader(const QDate &earliest, const QDate &latest);

    // A file that cannot be read, or is not UTF-8 text of a few megabytes at most, adds nothing.
    void readFile(const QString &path);
    // `source` names the text in the note, with a capital letter: "Перетащенный текст".
    void readText(const QByteArray &text, const QString &source);
    // A date, or else the path of a date list file.
    void readArgument(const QString &argument);

    const QList<QDate> &dates() const { return m_dates; }
    // What could not be read, one paragraph for each source, the first few of them and the
    // number of the others; empty when everything was read.
    QString problems() const;

private:
    bool isListable(const QDate &date) const;
    void readLines(const QByteArray &text, const QString &source);

    QDate m_earliest;
    QDate m_latest;
    QList<QDate> m_dates;
    QStringList m_problems;
};

// Writes `dates`, one a line, to `path`; an existing file is replaced only once the new one is
// written in full. Returns the reason when it could not be written, or an empty text.
QString WriteDateListFile(const QString &path, const QStringList &dates);
