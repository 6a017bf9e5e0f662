#pragma once

#include "ui/textlist.h"

#include <QAbstractListModel>
#include <QDate>
#include <QList>

// The entries of the date list, as texts kept compactly; the view asks only for the rows it
// shows.
class DateListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    QModelIndex index(int row, int column = 0,
                      const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const TextList &entries() const { return m_entries; }

    void append(const QString &text);
    // Appends the date text of each of `dates` that is not listed yet, in order, each once;
    // returns how many were added. Texts are compared as InList compares them.
    int appendUnlisted(const QList<QDate> &dates);
    void remove(int row);
    void clear();

private:
    void appendRows(TextList &&texts);

    TextList m_entries;
};
