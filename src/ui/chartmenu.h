#pragma once

#include "ui/menucommands.h"

#include <QObject>

class LineChart;
class QPoint;
class QWidget;

// The chart's context menu and its commands: copy the picture, save it as a file, print it.
// The chart never has the focus, so the menu key reaches whichever control has it; while the
// pointer rests on the chart, the key opens this menu instead. The list's menu carries the same
// commands, for the keyboard.
class ChartMenu : public QObject {
    Q_OBJECT

public:
    // `window` holds the chart; it parents the menu and the dialogs.
    ChartMenu(LineChart &chart, QWidget &window);

    void popup(const QPoint &globalPosition);
    // Its commands, each enabled while there is a chart to act on.
    QList<MenuCommand> commands();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copyChartImage();
    void saveChartAs();
    void printChart();

    LineChart &m_chart;
    QWidget &m_window;
    DialogFolder m_saveFolder{QStandardPaths::PicturesLocation};
};
