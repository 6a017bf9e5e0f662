#pragma once

#include <QAccessible>
#include <QDate>
#include <QList>
#include <QListView>

class DateListModel;
class TextList;

// The list box of the collected dates: single selection, which the user can move from entry to
// entry but not take away, and the list box's click, reported whenever the user changes the
// selected entry and when Backspace is typed into the empty list. Changes the program makes
// through the functions below report nothing.
//
// Every entry is one row of the same height, so the place of a row is worked out from its number:
// a list of hundreds of thousands of dates is never laid out row by row, and a command on it
// costs what the rows on screen cost. QListView lays every row out again after each insertion or
// removal, so its geometry is replaced here; it stays the base class for what it tells assistive
// technology (a list of list items).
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

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void doItemsLayout() override;

signals:
    void clickReported();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int rowHeight() const;
    // Rows wholly shown in the viewport, at least one.
    int rowsPerPage() const;
    // The row at viewport height `y`, which may lie beyond the last row.
    int rowAtY(int y) const;
    // Pixels that one step of the vertical scroll bar moves.
    int verticalStep() const;
    void reportToAssistiveTechnology(QAccessible::Event type, const QModelIndex &index);
    void paintFocusMarkOfTheEmptyList(QPainter &painter);

    DateListModel *m_model = nullptr;
    mutable int m_rowHeight = 0;
};
