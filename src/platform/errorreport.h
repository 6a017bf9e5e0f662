#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

// What the message loop of a classic desktop toolkit does with an error that escapes an event
// handler: show it and go on. Qt does not let exceptions unwind through its event loop, so each
// handler is entered through RunHandler, which catches and reports.

// Runs `handler`; an exception that escapes it is shown in an error box captioned with the
// application title, and the program goes on.
void RunHandler(QWidget *parent, const std::function<void()> &handler);

// The text the error box shows: the message, with a full stop added when its last character
// has a higher code than the full stop.
QString ErrorBoxText(const std::exception &error);

// Reports an error raised while the windows are created, before the program runs: a box
// captioned "Application Error" naming the error's kind and message.
void ReportStartupFailure(const std::exception &error);
