#pragma once

#include <QString>

class TextList;

// True when some entry of `strings` has exactly the text `text` (same characters, same case).
bool InList(const TextList &strings, const QString &text);
