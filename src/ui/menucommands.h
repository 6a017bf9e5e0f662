#pragma once

#include <QList>
#include <QStandardPaths>
#include <QString>

#include <functional>

class QPoint;
class QWidget;

// What the window's context menus share: the menu itself, the save dialog and the report of a
// failed save.

// A command of a menu; one without a text stands for a separator.
struct MenuCommand {
    QString text;
    bool enabled = true;
    std::function<void()> run;
};

// Shows `commands` as a context menu of `window` at `globalPosition`; the chosen one runs as an
// event handler, so that an error it raises is reported.
void ShowCommandMenu(QWidget &window, const QPoint &globalPosition,
                     const QList<MenuCommand> &commands);

// Lets Shift+F10 open `control`'s context menu, as the menu key does.
void OpenContextMenuOnShiftF10(QWidget &control);

// The folder a file dialog opens in: the user's `location` (home where there is none) until a
// file has been chosen, then that file's folder, for the rest of the run. Nothing is written
// to remember it.
class DialogFolder {
public:
    explicit DialogFolder(QStandardPaths::StandardLocation location) : m_location(location) {}

    QString path() const;
    void remember(const QString &chosenFile);

private:
    QStandardPaths::StandardLocation m_location;
    QString m_lastUsed;
};

// Asks where to save, proposing `fileName` in `folder`, which remembers the choice. A name
// typed without a suffix takes the suffix of the chosen type. Returns an empty text when the
// user cancels.
QString AskSavePath(QWidget &window, const QString &caption, DialogFolder &folder,
                    const QString &fileName, const QString &filters);

// A save that failed, with the system's reason.
void ReportFailedSave(QWidget &window, const QString &path, const QString &reason);
