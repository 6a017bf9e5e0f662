#include "ui/datelistbox.h"

#include "ui/datelistmodel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionFocusRect>

DateListBox::DateListBox(QWidget *parent) : QListView(parent), m_model(new DateListModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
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

// A click below the entries, Ctrl+click and Ctrl+Space on the selected entry would each leave
// nothing selected; in a list box of single selection the user can only choose another entry.
QItemSelectionModel::SelectionFlags DateListBox::selectionCommand(const QModelIndex &index,
                                                                  const QEvent *event) const
{
    if (!index.isValid() || selectionModel()->isSelected(index))
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

void DateListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace && count() == 0) {
        emit clickReported();
        return;
    }
    // With nothing selected, the focus mark may stand on an entry (the list puts it on the first
    // when it gets the focus); Down selects that entry rather than the one below it.
    const bool plainDown = event->key() == Qt::Key_Down &&
                           !(event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier));
    if (plainDown && currentIndex().isValid() && !selectionModel()->hasSelection()) {
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
        return;
    }
    QListView::keyPressEvent(event);
}

void DateListBox::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    if (count() == 0 && hasFocus())
        paintFocusMarkOfTheEmptyList();
}

// The view draws the mark around the current entry; with no entry it stands where the first
// one would be, so the user sees that the keyboard is here.
void DateListBox::paintFocusMarkOfTheEmptyList()
{
    QStyleOptionViewItem item;
    initViewItemOption(&item);
    item.text = QStringLiteral("00.00.0000");
    item.features |= QStyleOptionViewItem::HasDisplay;
    const QSize rowSize = style()->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), this);

    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.state |= QStyle::State_KeyboardFocusChange;
    mark.rect = QRect(0, 0, viewport()->width(), rowSize.height());
    mark.backgroundColor = palette().color(QPalette::Base);
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}
