#pragma once

#include <QClipboard>
#include <QString>

#include <optional>

// The text on the clipboard (or the X11 selection, for a middle click) when it is no longer than
// a line that can hold a date; nothing when it is longer; an empty text when there is none.
// However much the owner offers, no more than a line of it is taken into the program.
std::optional<QString> ClipboardLine(QClipboard::Mode mode = QClipboard::Clipboard);
