#pragma once

#include "ui/menucommands.h"

#include <QByteArray>
#include <QObject>

class DateListBox;
class DateListImport;
class QPoint;
class QWidget;

// The date list's context menu, "Открыть список…" and "Сохранить список…" (the chart's commands
// after them), and the files and date text dropped onto the list, taken in through `import`.
class DateListMenu : public QObject {
    Q_OBJECT

public:
    // `window` holds the list and parents the menu and the dialogs.
    DateListMenu(DateListBox &list, DateListImport &import, QWidget &window);

    // The menu, `more` after a separator.
    void popup(const QPoint &globalPosition, const QList<MenuCommand> &more = {});
    // What "Открыть список…" does with the file chosen in its dialog.
    void openListFile(const QByteArray &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openList();
    void saveList();

    DateListBox &m_list;
    DateListImport &m_import;
    QWidget &m_window;
    // Lists are opened from and saved to the same folder.
    DialogFolder m_folder{QStandardPaths::DocumentsLocation};
};
