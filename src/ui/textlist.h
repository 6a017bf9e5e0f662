#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// A list of texts kept end to end in one buffer: a date list of hundreds of thousands of entries
// costs a few bytes more than its characters, with no object or allocation per entry.
class TextList {
public:
    qsizetype size() const { return static_cast<qsizetype>(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }
    QStringView at(qsizetype row) const;

    void reserve(qsizetype rows, qsizetype characters);
    void append(QStringView text);
    // Appends the entry that `write` appends to the characters given to it.
    template <typename Write> void appendWritten(Write &&write)
    {
        write(m_chars);
        m_ends.push_back(m_chars.size());
    }
    void appendList(TextList &&other);
    void removeAt(qsizetype row);
    void removeLast();
    void clear();

private:
    qsizetype startOf(qsizetype row) const { return row == 0 ? 0 : m_ends[row - 1]; }

    QString m_chars;
    std::vector<qsizetype> m_ends;
};
