#pragma once

#include "ui/uabout.h"
#include "ui/umain.h"

#include <memory>

// The program's two windows, made at start-up in this order and kept to the end: the main
// window first, then the hidden help window, which belongs to the main window: it must go first
// when they are destroyed, as the order of the members makes it, and a filled set is never
// assigned over.
struct ApplicationWindows {
    std::unique_ptr<TfrmMain> frmMain;
    std::unique_ptr<TfrmAbout> frmAbout;
};

// Readies the application object: its title, its icon, and the regional settings it follows.
void PrepareApplication();

// Creates both windows, hidden. An error while they are made escapes to the caller.
ApplicationWindows CreateWindows();
