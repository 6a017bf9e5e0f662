/*
 * Holds one title for the whole program, empty until first set.
 */
#include "platform/apptitle.h"

namespace {

QString &CurrentTitle()
{
    static QString title;
    return title;
}

} // namespace

QString ApplicationTitle()
{
    return CurrentTitle();
}

void SetApplicationTitle(const QString &title)
{
    CurrentTitle() = title;
}
