#pragma once

#include <QSize>
#include <QString>

class QWidget;

// What the program's windows share: a caption, a client area of a fixed size, a title bar with
// the system menu, minimise and close but no maximise, and the window font, Tahoma at 8 points.
void SetUpFixedWindow(QWidget &window, const QString &caption, QSize clientSize);
