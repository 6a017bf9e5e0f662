/*
 * Runs the date list's menu commands and takes what is dropped on the list. Opening and dropping
 * both end in m_import, whose result goes straight to its report, so a message appears only after
 * the dates are in the list. Saving goes the other way, from the list's entries to
 * WriteDateListFile. Drops are caught by an event filter on the list's viewport and imported only
 * after the drop event has ended.
 */
#include "ui/datelistmenu.h"

#include "platform/filedialogs.h"
#include "ui/datelistbox.h"
#include "ui/datelistfile.h"
#include "ui/datelistimport.h"
#include "ui/menucommands.h"
#include "ui/textlist.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTimer>

namespace {

// Saving offers this filter alone; openList adds a second one after ";;", which separates filters
// in Qt's dialogs.
const QString listFilter = QStringLiteral("Списки дат (*.txt)");

// Matches what importDropped can use: local files, or else text. It does not look for dates, so a
// text without one is accepted here and reported by the import.
bool CanAdd(const QMimeData &dropped)
{
    for (const QUrl &url : dropped.urls()) {
        if (url.isLocalFile())
            return true;
    }
    return dropped.hasText();
}

} // namespace

DateListMenu::DateListMenu(DateListBox &list, DateListImport &import, QWidget &window)
    : QObject(&window), m_list(list), m_import(import), m_window(window)
{
    // Drops are taken here rather than by the list view, which would try to insert its own items.
    m_list.viewport()->setAcceptDrops(true);
    // Qt sends a scroll area's drag events to its viewport, and the filter installed last runs
    // first, so this object sees them before the view does.
    m_list.viewport()->installEventFilter(this);
}

void DateListMenu::popup(const QPoint &globalPosition, const QList<MenuCommand> &more)
{
    // Whether saving is enabled is settled as the menu opens, from the count at that moment.
    QList<MenuCommand> commands{
        {QStringLiteral("Открыть список…"), true, [this] { openList(); }},
        {QStringLiteral("Сохранить список…"), m_list.count() > 0, [this] { saveList(); }}};
    if (!more.isEmpty())
        commands << MenuCommand{} << more;
    ShowCommandMenu(m_window, globalPosition, commands);
}

void DateListMenu::openList()
{
    const QString path =
        AskOpenFileName(m_window, QStringLiteral("Открыть список"), m_folder.path(),
                        listFilter + QStringLiteral(";;Все файлы (*)"));
    // Called before the check for a cancelled dialog, so remember() must cope with an empty path.
    m_folder.remember(path);
    if (path.isEmpty())
        return;
    // The reader takes paths as the system's bytes, so the dialog's text is encoded first.
    openListFile(QFile::encodeName(path));
}

void DateListMenu::openListFile(const QByteArray &path)
{
    m_import.report(m_import.importFile(path));
}

void DateListMenu::saveList()
{
    const QString path = AskSavePath(m_window, QStringLiteral("Сохранить список"), m_folder,
                                     QStringLiteral("даты.txt"), listFilter);
    if (path.isEmpty())
        return;
    // The entries are saved as the texts the list holds, in its order, without being read as dates
    // again.
    QStringList dates;
    dates.reserve(m_list.count());
    for (qsizetype i = 0; i < m_list.entries().size(); ++i)
        dates << m_list.entries().at(i).toString();
    const QString reason = WriteDateListFile(path, dates);
    if (!reason.isEmpty())
        ReportFailedSave(m_window, path, reason);
}

bool DateListMenu::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (CanAdd(*drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        // True for a refused drag as well: the view must not get to answer it after this filter.
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!CanAdd(*drop->mimeData()))
            return true;
        drop->acceptProposedAction();
        // The source of the drag waits until the drop has ended: a message must not hold it.
        QTimer::singleShot(
            0, this, [this, urls = drop->mimeData()->urls(), text = drop->mimeData()->text()] {
                // The lambda holds its own copies of the URLs and the text, because the drop's
                // data need not outlive its event. With `this` as the timer's context, the call is
                // dropped if this object is destroyed first.
                m_import.report(m_import.importDropped(urls, text));
            });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
