/*
 * Runs context menus and save dialogs for the windows. Menu commands go through RunHandler while
 * the menu's own event loop is running, and the Shift+F10 filter reaches a menu by sending the
 * control a context menu event. AskSavePath takes its starting folder from a DialogFolder and
 * hands the resulting path back to it for the next dialog.
 */
#include "ui/menucommands.h"

#include "platform/apptitle.h"
#include "platform/errorreport.h"
#include "platform/filedialogs.h"
#include "platform/messagebox.h"
#include "ui/quoted.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>

void ShowCommandMenu(QWidget &window, const QPoint &globalPosition,
                     const QList<MenuCommand> &commands)
{
    QMenu menu(&window);
    for (const MenuCommand &command : commands) {
        if (command.text.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        // The lambda holds its own copy of the handler, so it does not lean on the caller's list.
        menu.addAction(command.text, &window,
                       [&window, run = command.run] { RunHandler(&window, run); })
            ->setEnabled(command.enabled);
    }
    menu.exec(globalPosition);
}

namespace {

// Turns Shift+F10 into the context menu event that the menu key gives: at the cursor or the
// current item, where the platform puts the menu key's.
class ShiftF10ContextMenu : public QObject {
public:
    explicit ShiftF10ContextMenu(QWidget &control) : QObject(&control) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is masked out and the rest must be exactly Shift, so Ctrl+Shift+F10
        // passes through.
        if (key->key() != Qt::Key_F10 ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        auto *control = static_cast<QWidget *>(watched);
        const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at),
                               key->modifiers());
        QCoreApplication::sendEvent(control, &menu);
        return true;
    }
};

} // namespace

void OpenContextMenuOnShiftF10(QWidget &control)
{
    control.installEventFilter(new ShiftF10ContextMenu(control));
}

QString DialogFolder::path() const
{
    // Checked on each call, since the folder can vanish between dialogs.
    if (!m_lastUsed.isEmpty() && QDir(m_lastUsed).exists())
        return m_lastUsed;
    const QString proposed = QStandardPaths::writableLocation(m_location);
    return QDir(proposed).exists() ? proposed : QDir::homePath();
}

void DialogFolder::remember(const QString &chosenFile)
{
    if (!chosenFile.isEmpty())
        m_lastUsed = QFileInfo(chosenFile).absolutePath();
}

QString AskSavePath(QWidget &window, const QString &caption, DialogFolder &folder,
                    const QString &fileName, const QString &filters)
{
    QString filter = filters.section(QStringLiteral(";;"), 0, 0);
    QString path =
        AskSaveFileName(window, caption, QDir(folder.path()).filePath(fileName), filters, filter);
    // With the type "Text (*.txt)" the part after the first dot is "txt)"; dropping the bracket
    // leaves "txt", so "dates" becomes "dates.txt". An empty path, from a cancelled dialog, stays
    // empty.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + filter.section(QLatin1Char('.'), 1).chopped(1);
    folder.remember(path);
    return path;
}

void ReportFailedSave(QWidget &window, const QString &path, const QString &reason)
{
    // Both values go into one arg call, so a "%2" inside the path stays as it is.
    ShowMessage(&window, QMessageBox::Warning, ApplicationTitle(),
                QStringLiteral("Не удалось сохранить файл %1: %2.").arg(QuotedPath(path), reason));
}
