#pragma once

#include <QList>
#include <QStandardPaths>
#include <QString>

#include <functional>

class QPoint;
class QWidget;

// What the window's context menus share: the menu itself, the save dialog and the report of a
// failed save.

struct MenuCommand {
    QString text;
    bool enabled = true;
    std::function<void()> run;
};

// Shows `commands` as a context menu of `window` at `globalPosition`; the chosen one runs as an
// event handler, so that an error it raises is reported.
void ShowCommandMenu(QWidget &window, const QPoint &globalPosition,
                     const QList<MenuCommand> &commands);

// Asks where to save, proposing `fileName` in the user's `folder` (the home folder where that
// does not exist). A name typed without a suffix takes the suffix of the chosen type. Returns
// an empty text when the user cancels.
QString AskSavePath(QWidget &window, const QString &caption,
                    QStandardPaths::StandardLocation folder, const QString &fileName,
                    const QString &filters);

// The folder that the file dialogs open first: the user's `folder`, or home where there is none.
QString ProposedFolder(QStandardPaths::StandardLocation folder);

// A save that failed, with the system's reason.
void ReportFailedSave(QWidget &window, const QString &path, const QString &reason);
