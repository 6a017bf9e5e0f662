#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// What the program's windows share: a caption, a client area of a fixed size, a title bar with
// the system menu, minimise and close but no maximise, and the window font, Tahoma at 8 points.
void SetUpFixedWindow(QWidget &window, const QString &caption, QSize clientSize);

// Gives the top-left corner of the whole window, frame and title bar included, for the size of
// the whole window.
using FramePlacement = std::function<QPoint(QSize frameSize)>;

// Places `window` by its frame, as the platform places a window. A window manager frames a
// window only once it is on the screen, so the placement is made now, with the frame as far as
// it is known, and made again when the window first appears with its frame.
void PlaceByFrame(QWidget &window, const FramePlacement &placement);
