#include "ui/datelistmodel.h"

#include "platform/dateformat.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// The texts seen so far, by their rows in the list and in the texts being added: each text is
// looked up where it is kept, never copied. Open addressing with linear probing, room for every
// row given at the start, so the table never grows.
class SeenTexts {
public:
    SeenTexts(const TextList &listed, const TextList &added, qsizetype rows)
        : m_listed(listed), m_added(added),
          m_slots(std::bit_ceil(static_cast<std::size_t>(2 * rows + 1)), 0)
    {
    }

    // True when the text of `row` was not seen before; it is seen from now on.
    bool insert(qsizetype row)
    {
        const QStringView text = textOf(row);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = HashOf(text) & mask;; slot = (slot + 1) & mask) {
            // Rows are kept one up, so that 0 marks a free slot.
            if (m_slots[slot] == 0) {
                m_slots[slot] = static_cast<std::uint32_t>(row + 1);
                return true;
            }
            if (textOf(m_slots[slot] - 1) == text)
                return false;
        }
    }

private:
    // FNV-1a over the UTF-16 units, with the high half folded in: a date's ten characters are
    // hashed in a few dozen instructions, where qHash() takes over a hundred.
    static std::size_t HashOf(QStringView text)
    {
        std::uint64_t hash = 14695981039346656037ULL;
        for (const QChar unit : text) {
            hash ^= unit.unicode();
            hash *= 1099511628211ULL;
        }
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }

    // Rows of the list come first, then the rows being added.
    QStringView textOf(qsizetype row) const
    {
        return row < m_listed.size() ? m_listed.at(row) : m_added.at(row - m_listed.size());
    }

    const TextList &m_listed;
    const TextList &m_added;
    std::vector<std::uint32_t> m_slots;
};

} // namespace

// The view asks for the index of each row it shows, a few dozen at every layout and paint, whatever
// the length of the list: answered here without the two virtual calls (rowCount, columnCount)
// that the base class makes for each.
QModelIndex DateListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= m_entries.size())
        return {};
    return createIndex(row, 0);
}

int DateListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant DateListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return m_entries.at(index.row()).toString();
}

void DateListModel::append(const QString &text)
{
    TextList texts;
    texts.append(text);
    appendRows(std::move(texts));
}

int DateListModel::appendUnlisted(const QList<QDate> &dates)
{
    TextList added;
    // Room for every date at the usual ten characters, so that the buffer is not copied as it
    // grows.
    added.reserve(dates.size(), dates.size() * 10);
    SeenTexts seen(m_entries, added, m_entries.size() + dates.size());
    for (qsizetype row = 0; row < m_entries.size(); ++row)
        seen.insert(row);
    for (const QDate &date : dates) {
        added.appendWritten([&date](QString &chars) { AppendDateToText(chars, date); });
        if (!seen.insert(m_entries.size() + added.size() - 1))
            added.removeLast();
    }
    const auto count = static_cast<int>(added.size());
    appendRows(std::move(added));
    return count;
}

void DateListModel::appendRows(TextList &&texts)
{
    if (texts.isEmpty())
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(texts.size()) - 1);
    m_entries.appendList(std::move(texts));
    endInsertRows();
}

void DateListModel::remove(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.removeAt(row);
    endRemoveRows();
}

void DateListModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}
