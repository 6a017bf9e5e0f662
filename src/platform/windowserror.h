#pragma once

#include <QString>

// The system's text for a Windows error code (GetLastError), in the system's language, without a
// final full stop. Qt's
// qt_error_string() takes Windows codes and C library error numbers in one switch, where they
// overlap (13 is "Permission denied" there, ERROR_INVALID_DATA here).
QString WindowsErrorText(unsigned long code);
