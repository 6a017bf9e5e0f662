// The yardstick of start-up: a window of the main window's size that shows an empty Qt Charts
// view, and nothing else.

#include <QApplication>
#include <QChartView>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QChartView view;
    view.resize(630, 375);
    view.show();
    return QApplication::exec();
}
