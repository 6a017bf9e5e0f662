#include "ui/datelistmenu.h"

#include "platform/apptitle.h"
#include "platform/dateformat.h"
#include "platform/messagebox.h"
#include "ui/datelistbox.h"
#include "ui/datelistfile.h"
#include "ui/datepicker.h"
#include "ui/menucommands.h"
#include "ui/textlist.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QTimer>

namespace {

const QString listFilter = QStringLiteral("Списки дат (*.txt)");

bool CanAdd(const QMimeData &dropped)
{
    for (const QUrl &url : dropped.urls()) {
        if (url.isLocalFile())
            return true;
    }
    return dropped.hasText();
}

} // namespace

DateListMenu::DateListMenu(DateListBox &list, const DatePicker &picker, QWidget &window)
    : QObject(&window), m_list(list), m_picker(picker), m_window(window)
{
    // Drops are taken here rather than by the list view, which would try to insert its own items.
    m_list.viewport()->setAcceptDrops(true);
    m_list.viewport()->installEventFilter(this);
}

void DateListMenu::popup(const QPoint &globalPosition)
{
    ShowCommandMenu(
        m_window, globalPosition,
        {{QStringLiteral("Открыть список…"), true, [this] { openList(); }},
         {QStringLiteral("Сохранить список…"), m_list.count() > 0, [this] { saveList(); }}});
}

DateListReader DateListMenu::reader() const
{
    return DateListReader(m_picker.minimumDate(), m_picker.maximumDate());
}

int DateListMenu::addDates(const DateListReader &reader)
{
    return m_list.appendUnlisted(reader.dates());
}

void DateListMenu::reportProblems(const DateListReader &reader)
{
    const QString problems = reader.problems();
    if (!problems.isEmpty())
        ShowMessage(&m_window, QMessageBox::Warning, ApplicationTitle(), problems);
}

void DateListMenu::openList()
{
    const QString path =
        QFileDialog::getOpenFileName(&m_window, QStringLiteral("Открыть список"),
                                     ProposedFolder(QStandardPaths::DocumentsLocation),
                                     listFilter + QStringLiteral(";;Все файлы (*)"));
    if (path.isEmpty())
        return;
    DateListReader listReader = reader();
    {
        // Where the dialog was is painted again before a long list holds the window.
        m_window.repaint();
        const WaitCursor reading;
        listReader.readFile(path);
        addDates(listReader);
    }
    reportProblems(listReader);
}

void DateListMenu::saveList()
{
    const QString path =
        AskSavePath(m_window, QStringLiteral("Сохранить список"), QStandardPaths::DocumentsLocation,
                    QStringLiteral("даты.txt"), listFilter);
    if (path.isEmpty())
        return;
    QStringList dates;
    dates.reserve(m_list.count());
    for (qsizetype i = 0; i < m_list.entries().size(); ++i)
        dates << m_list.entries().at(i).toString();
    const QString reason = WriteDateListFile(path, dates);
    if (!reason.isEmpty())
        ReportFailedSave(m_window, path, reason);
}

void DateListMenu::addDropped(const QList<QUrl> &urls, const QString &text)
{
    DateListReader dropReader = reader();
    {
        const WaitCursor reading;
        bool hasFiles = false;
        for (const QUrl &url : urls) {
            if (url.isLocalFile()) {
                dropReader.readFile(url.toLocalFile());
                hasFiles = true;
            }
        }
        if (!hasFiles)
            dropReader.readText(text.toUtf8(), QStringLiteral("Перетащенный текст"));
        addDates(dropReader);
    }
    reportProblems(dropReader);
}

bool DateListMenu::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (CanAdd(*drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!CanAdd(*drop->mimeData()))
            return true;
        drop->acceptProposedAction();
        // The source of the drag waits until the drop has ended: a message must not hold it.
        QTimer::singleShot(0, this,
                           [this, urls = drop->mimeData()->urls(),
                            text = drop->mimeData()->text()] { addDropped(urls, text); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
