#include "ui/fixedwindow.h"

#include <QWidget>

void SetUpFixedWindow(QWidget &window, const QString &caption, QSize clientSize)
{
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(clientSize);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    window.setFont(font);
}
