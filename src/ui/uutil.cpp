/*
 * Looks a text up in a list entry by entry, stopping at the first match.
 */
#include "ui/uutil.h"

#include "ui/textlist.h"

bool InList(const TextList &strings, const QString &text)
{
    for (qsizetype i = 0; i < strings.size(); ++i) {
        if (strings.at(i) == text)
            return true;
    }
    return false;
}
