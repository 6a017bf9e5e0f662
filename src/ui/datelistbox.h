#pragma once

#include <QDate>
#include <QList>
#include <QListView>

class DateListModel;
class TextList;

// The list box of the collected dates: single selection, which the user can move from entry to
// entry but not take away, and the list box's click, reported whenever the user changes the
// selected entry and when Backspace is typed into the empty list. Changes the program makes
// through the functions below report nothing.
class DateListBox : public QListView {
    Q_OBJECT

public:
    explicit DateListBox(QWidget *parent = nullptr);

    int count() const;
    const TextList &entries() const;
    // The selected row, or -1 when no entry is selected.
    int selectedRow() const;

    void append(const QString &text);
    // Appends the date texts of `dates` that are not listed yet; returns how many were added.
    int appendUnlisted(const QList<QDate> &dates);
    // Selects `row`, or no entry with -1.
    void selectRow(int row);
    // Removes the entry at `row`; afterwards no entry is selected.
    void removeRow(int row);
    void clear();

signals:
    void clickReported();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFocusMarkOfTheEmptyList();

    DateListModel *m_model = nullptr;
};
