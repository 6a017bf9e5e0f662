#pragma once

#include <QIcon>

// The program's pictures: the tool buttons' and the program's icon.
enum class Picture { ArrowUp, ArrowDown, Cross, Exclamation, Program };

QIcon PictureIcon(Picture picture);
