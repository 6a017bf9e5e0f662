#pragma once

#include <QString>

class QListWidget;

// True when some entry of `strings` has exactly the text `text` (same characters, same case).
bool InList(const QListWidget &strings, const QString &text);
