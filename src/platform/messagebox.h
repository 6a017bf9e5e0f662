#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Every message box of the program is made here. Its text is always plain: messages name files
// and quote lines from outside, and Qt would take a text that merely looks like HTML for markup,
// with its pictures, links and hidden tags.
void ShowMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                 const QString &text);
