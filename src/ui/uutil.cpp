#include "ui/uutil.h"

#include <QListWidget>

bool InList(const QListWidget &strings, const QString &text)
{
    for (int i = 0; i < strings.count(); ++i) {
        if (strings.item(i)->text() == text)
            return true;
    }
    return false;
}
