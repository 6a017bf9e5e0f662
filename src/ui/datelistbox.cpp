#include "ui/datelistbox.h"

#include "ui/datelistmodel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionFocusRect>

#include <algorithm>

DateListBox::DateListBox(QWidget *parent) : QListView(parent), m_model(new DateListModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Qt's Windows style paints the sunken border's inner bottom and right edge in the list's
    // window colour; the main window's orange would show there instead of the border's grey.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Midlight));
    setPalette(palette);
    // Emitted by the list box itself, so that blocking its signals silences program changes.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit clickReported(); });
}

int DateListBox::count() const
{
    return m_model->rowCount();
}

const TextList &DateListBox::entries() const
{
    return m_model->entries();
}

int DateListBox::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void DateListBox::append(const QString &text)
{
    const QSignalBlocker programChange(this);
    m_model->append(text);
}

int DateListBox::appendUnlisted(const QList<QDate> &dates)
{
    const QSignalBlocker programChange(this);
    return m_model->appendUnlisted(dates);
}

void DateListBox::selectRow(int row)
{
    const QSignalBlocker programChange(this);
    const QModelIndex index = m_model->index(row, 0);
    if (index.isValid()) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    } else {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        selectionModel()->clearSelection();
    }
}

void DateListBox::removeRow(int row)
{
    const QSignalBlocker programChange(this);
    m_model->remove(row);
    selectRow(-1);
}

void DateListBox::clear()
{
    const QSignalBlocker programChange(this);
    m_model->clear();
}

// The height of the first entry stands for all; with none, that of a date text.
int DateListBox::rowHeight() const
{
    if (m_rowHeight > 0)
        return m_rowHeight;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex first = m_model->index(0, 0);
    if (first.isValid()) {
        m_rowHeight = itemDelegateForIndex(first)->sizeHint(option, first).height();
    } else {
        option.text = QStringLiteral("00.00.0000");
        option.features |= QStyleOptionViewItem::HasDisplay;
        m_rowHeight =
            style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    }
    m_rowHeight = std::max(m_rowHeight, 1);
    return m_rowHeight;
}

int DateListBox::rowsPerPage() const
{
    return std::max(viewport()->height() / rowHeight(), 1);
}

int DateListBox::rowAtY(int y) const
{
    return (y + verticalOffset()) / rowHeight();
}

int DateListBox::verticalStep() const
{
    return verticalScrollMode() == ScrollPerItem ? rowHeight() : 1;
}

QRect DateListBox::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != m_model)
        return {};
    return QRect(-horizontalOffset(), index.row() * rowHeight() - verticalOffset(),
                 viewport()->width(), rowHeight());
}

void DateListBox::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    // The scroll bar's range follows rows just added only once the pending layout has run.
    executeDelayedItemsLayout();
    const int top = index.row() * rowHeight();
    const int bottom = top + rowHeight();
    const int shown = viewport()->height();
    int offset = verticalOffset();
    switch (hint) {
    case PositionAtTop:
        offset = top;
        break;
    case PositionAtBottom:
        offset = bottom - shown;
        break;
    case PositionAtCenter:
        offset = top - (shown - rowHeight()) / 2;
        break;
    case EnsureVisible:
        if (top < offset)
            offset = top;
        else if (bottom > offset + shown)
            offset = bottom - shown;
        break;
    }
    // Scrolled by whole rows, the bottom row is shown whole: round up when scrolling down.
    const int step = verticalStep();
    verticalScrollBar()->setValue(offset > verticalOffset() ? (offset + step - 1) / step
                                                            : offset / step);
}

QModelIndex DateListBox::indexAt(const QPoint &point) const
{
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    return m_model->index(rowAtY(point.y()), 0);
}

// No layout to make: every row's place follows from its number.
void DateListBox::doItemsLayout()
{
    m_rowHeight = 0;
    QAbstractItemView::doItemsLayout();
}

// A click below the entries, Ctrl+click and Ctrl+Space on the selected entry would each leave
// nothing selected; in a list box of single selection the user can only choose another entry.
QItemSelectionModel::SelectionFlags DateListBox::selectionCommand(const QModelIndex &index,
                                                                  const QEvent *event) const
{
    if (!index.isValid() || selectionModel()->isSelected(index))
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

QModelIndex DateListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int last = count() - 1;
    if (last < 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return m_model->index(0, 0);
    int row = current.row();
    switch (action) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        // With nothing selected, the focus mark's own entry is the first one Down reaches.
        if (selectionModel()->hasSelection())
            ++row;
        break;
    case MovePageUp:
        row -= rowsPerPage() - 1;
        break;
    case MovePageDown:
        row += rowsPerPage() - 1;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = last;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    return m_model->index(std::clamp(row, 0, last), 0);
}

int DateListBox::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int DateListBox::verticalOffset() const
{
    return verticalScrollBar()->value() * verticalStep();
}

void DateListBox::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    QItemSelection selection;
    const int last = count() - 1;
    const int top = std::max(rowAtY(rect.top()), 0);
    const int bottom = std::min(rowAtY(rect.bottom()), last);
    if (rect.bottom() >= 0 && top <= bottom)
        selection.select(m_model->index(top, 0), m_model->index(bottom, 0));
    selectionModel()->select(selection, command);
}

QRegion DateListBox::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.model() != m_model)
            continue;
        const QRect top = visualRect(range.topLeft());
        const QRect bottom = visualRect(range.bottomRight());
        region += QRect(top.topLeft(), bottom.bottomRight()).intersected(viewport()->rect());
    }
    return region;
}

void DateListBox::updateGeometries()
{
    const int step = verticalStep();
    const int contentHeight = count() * rowHeight();
    const int hiddenHeight = std::max(contentHeight - viewport()->height(), 0);
    verticalScrollBar()->setSingleStep(step == 1 ? rowHeight() : 1);
    verticalScrollBar()->setPageStep(step == 1 ? viewport()->height() : rowsPerPage());
    verticalScrollBar()->setRange(0, (hiddenHeight + step - 1) / step);
    // Every row is as wide as the view.
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void DateListBox::scrollContentsBy(int dx, int dy)
{
    QAbstractItemView::scrollContentsBy(dx, dy * verticalStep());
}

// What the list view itself reports, with each row its own child, as no row is ever hidden.
void DateListBox::reportToAssistiveTechnology(QAccessible::Event type, const QModelIndex &index)
{
    if (!QAccessible::isActive() || !index.isValid())
        return;
    QAccessibleEvent event(this, type);
    event.setChild(index.row());
    QAccessible::updateAccessibility(&event);
}

void DateListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        reportToAssistiveTechnology(QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void DateListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    reportToAssistiveTechnology(QAccessible::SelectionAdd, selected.indexes().value(0));
    reportToAssistiveTechnology(QAccessible::SelectionRemove, deselected.indexes().value(0));
    QAbstractItemView::selectionChanged(selected, deselected);
}

void DateListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace && count() == 0) {
        emit clickReported();
        return;
    }
    QListView::keyPressEvent(event);
    // Every movement key selects the entry it lands on. With nothing selected the focus mark may
    // stand on an entry (the list puts it on the first when it gets the focus); a key that lands
    // there (Down, or Up and Home on the first entry) moves nothing, and the view would leave it
    // unselected.
    static constexpr Qt::Key movementKeys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                               Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    const bool movement = std::find(std::begin(movementKeys), std::end(movementKeys),
                                    event->key()) != std::end(movementKeys);
    if (movement && currentIndex().isValid() && !selectionModel()->hasSelection())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
}

// Only the left button selects, as in a classic list box: the right one opens the list's menu
// and leaves the selection, and with it the chart, as it is.
void DateListBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QListView::mousePressEvent(event);
}

void DateListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QListView::mouseDoubleClickEvent(event);
}

// The rows that `event` asks for, drawn by the item delegate as the list view draws them.
void DateListBox::paintEvent(QPaintEvent *event)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    QPainter painter(viewport());
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus() || viewport()->hasFocus();
    const int first = std::max(rowAtY(event->rect().top()), 0);
    const int last = std::min(rowAtY(event->rect().bottom()), count() - 1);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_model->index(row, 0);
        option.rect = visualRect(index);
        option.state = state;
        option.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(index));
        option.state.setFlag(QStyle::State_HasFocus, focused && index == current);
        option.palette.setCurrentColorGroup(
            option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    if (count() == 0 && focused)
        paintFocusMarkOfTheEmptyList(painter);
}

// The view draws the mark around the current entry; with no entry it stands where the first
// one would be, so the user sees that the keyboard is here.
void DateListBox::paintFocusMarkOfTheEmptyList(QPainter &painter)
{
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.state |= QStyle::State_KeyboardFocusChange;
    mark.rect = QRect(0, 0, viewport()->width(), rowHeight());
    mark.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

// QListView would put off the scroll bars' update to its own next layout.
void DateListBox::resizeEvent(QResizeEvent *event)
{
    QAbstractItemView::resizeEvent(event);
}
