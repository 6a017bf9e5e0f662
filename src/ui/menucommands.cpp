#include "ui/menucommands.h"

#include "platform/apptitle.h"
#include "platform/errorreport.h"
#include "platform/filedialogs.h"
#include "platform/messagebox.h"
#include "ui/quoted.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

void ShowCommandMenu(QWidget &window, const QPoint &globalPosition,
                     const QList<MenuCommand> &commands)
{
    QMenu menu(&window);
    for (const MenuCommand &command : commands) {
        menu.addAction(command.text, &window,
                       [&window, run = command.run] { RunHandler(&window, run); })
            ->setEnabled(command.enabled);
    }
    menu.exec(globalPosition);
}

QString ProposedFolder(QStandardPaths::StandardLocation folder)
{
    const QString path = QStandardPaths::writableLocation(folder);
    return QDir(path).exists() ? path : QDir::homePath();
}

QString AskSavePath(QWidget &window, const QString &caption,
                    QStandardPaths::StandardLocation folder, const QString &fileName,
                    const QString &filters)
{
    QString filter = filters.section(QStringLiteral(";;"), 0, 0);
    QString path = AskSaveFileName(window, caption, QDir(ProposedFolder(folder)).filePath(fileName),
                                   filters, filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + filter.section(QLatin1Char('.'), 1).chopped(1);
    return path;
}

void ReportFailedSave(QWidget &window, const QString &path, const QString &reason)
{
    ShowMessage(&window, QMessageBox::Warning, ApplicationTitle(),
                QStringLiteral("Не удалось сохранить файл %1: %2.").arg(QuotedPath(path), reason));
}
