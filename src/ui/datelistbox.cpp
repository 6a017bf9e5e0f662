#include "ui/datelistbox.h"

#include <QKeyEvent>

DateListBox::DateListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Qt's Windows style paints the sunken border's inner bottom and right edge in the list's
    // window colour; the main window's orange would show there instead of the border's grey.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Midlight));
    setPalette(palette);
    connect(this, &QListWidget::itemSelectionChanged, this, &DateListBox::clickReported);
}

// A click below the entries, Ctrl+click and Ctrl+Space on the selected entry would each leave
// nothing selected; in a list box of single selection the user can only choose another entry.
QItemSelectionModel::SelectionFlags DateListBox::selectionCommand(const QModelIndex &index,
                                                                  const QEvent *event) const
{
    if (!index.isValid() || selectionModel()->isSelected(index))
        return QItemSelectionModel::NoUpdate;
    return QListWidget::selectionCommand(index, event);
}

void DateListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace && count() == 0) {
        emit clickReported();
        return;
    }
    QListWidget::keyPressEvent(event);
}
