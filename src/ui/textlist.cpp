/*
 * Splits one buffer into entries by their end offsets: a row starts where the one before it ends,
 * so each change must keep characters and offsets in step. Rows are not range-checked here.
 */
#include "ui/textlist.h"

QStringView TextList::at(qsizetype row) const
{
    const qsizetype start = startOf(row);
    return QStringView(m_chars).sliced(start, m_ends[row] - start);
}

void TextList::reserve(qsizetype rows, qsizetype characters)
{
    m_ends.reserve(static_cast<std::size_t>(rows));
    m_chars.reserve(characters);
}

void TextList::append(QStringView text)
{
    appendWritten([text](QString &chars) { chars.append(text); });
}

void TextList::appendList(TextList &&other)
{
    if (isEmpty()) {
        *this = std::move(other);
        return;
    }
    // Taken before the characters are joined: ends {3} and {2, 6} become {3, 5, 9}.
    const qsizetype offset = m_chars.size();
    m_chars.append(other.m_chars);
    m_ends.reserve(m_ends.size() + other.m_ends.size());
    for (const qsizetype end : other.m_ends)
        m_ends.push_back(offset + end);
    other.clear();
}

void TextList::removeAt(qsizetype row)
{
    const qsizetype start = startOf(row);
    const qsizetype length = m_ends[row] - start;
    m_chars.remove(start, length);
    m_ends.erase(m_ends.begin() + row);
    // Later ends move down: removing row 1 from {3, 5, 9} leaves {3, 7}.
    for (auto end = m_ends.begin() + row; end != m_ends.end(); ++end)
        *end -= length;
}

void TextList::removeLast()
{
    // Popped first, so that back() is the previous entry's end.
    m_ends.pop_back();
    m_chars.truncate(isEmpty() ? 0 : m_ends.back());
}

void TextList::clear()
{
    // Replaced, not cleared: a long list's buffers go back to the system.
    *this = TextList();
}
