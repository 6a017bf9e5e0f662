#pragma once

#include <QString>

// The application title: the caption of the error boxes raised while the program runs.
// Kept apart from Qt's applicationDisplayName, which the X11 platform would append to every
// window title, the "Application Error" box included.

QString ApplicationTitle();
void SetApplicationTitle(const QString &title);
