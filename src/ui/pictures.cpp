#include "ui/pictures.h"

#include <QPixmap>

namespace {

// XPM is C: the pictures are compiled in and read by Qt's XPM reader straight from memory. Read
// from a file, a picture goes through the image reader, which loads every image format plugin
// before it falls back to the XPM reader built into Qt.
#include "arrow-down.xpm"
#include "arrow-up.xpm"
#include "cross.xpm"
#include "exclamation.xpm"
#include "tarvenis.xpm"

const char *const *PictureData(Picture picture)
{
    switch (picture) {
    case Picture::ArrowUp:
        return arrow_up;
    case Picture::ArrowDown:
        return arrow_down;
    case Picture::Cross:
        return cross;
    case Picture::Exclamation:
        return exclamation;
    case Picture::Program:
        return tarvenis;
    }
    return nullptr;
}

} // namespace

QIcon PictureIcon(Picture picture)
{
    return QIcon(QPixmap(PictureData(picture)));
}
