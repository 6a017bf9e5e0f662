// The yardstick of start-up: a plain Qt Widgets window of the main window's size with a label, a
// list and a button, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(630, 375);
    auto *label = new QLabel(QStringLiteral("Label"), &window);
    label->move(8, 8);
    auto *list = new QListWidget(&window);
    list->setGeometry(8, 80, 97, 290);
    auto *button = new QPushButton(QStringLiteral("Button"), &window);
    button->setGeometry(8, 50, 97, 24);
    window.show();
    return QApplication::exec();
}
