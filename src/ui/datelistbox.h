#pragma once

#include <QListWidget>

// The list box of the collected dates: single selection, which the user can move from entry to
// entry but not take away, and the list box's click, reported whenever the user changes the
// selected entry and when Backspace is typed into the empty list. Changes the program makes
// run with the list's signals blocked, so they report nothing.
class DateListBox : public QListWidget {
    Q_OBJECT

public:
    explicit DateListBox(QWidget *parent = nullptr);

signals:
    void clickReported();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void keyPressEvent(QKeyEvent *event) override;
};
