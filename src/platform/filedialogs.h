#pragma once

#include <QString>

class QWidget;

// The file dialogs of the program. On Windows' own window system they are the system's dialogs:
// Qt's dialog keeps its history and last folder in the registry (HKCU\Software\QtProject) when
// it closes, wherever its other settings are pointed, and the program writes nothing there.
// Elsewhere, and offscreen, they are Qt's. `filters` are written as Qt's dialogs take them:
// "PNG (*.png);;PDF (*.pdf)".

// Asks where to save, proposing the file `path`; `filter` is the type proposed, and the type
// chosen on return. Returns the path chosen, or an empty text when the user cancels.
QString AskSaveFileName(QWidget &window, const QString &caption, const QString &path,
                        const QString &filters, QString &filter);

// Asks for a file to open, starting in `folder`. Returns the path chosen, or an empty text.
QString AskOpenFileName(QWidget &window, const QString &caption, const QString &folder,
                        const QString &filters);
