/*
 * Offers the chart's commands in a popup and carries them out. popup() shows what commands()
 * builds from the chart's present state, and a filter on the whole application calls it for the
 * menu key. Drawing and writing are left to the export functions; the dialogs, the clipboard and
 * the report of a failed save are handled here.
 */
#include "ui/chartmenu.h"

#include "chart/linechart.h"
#include "ui/chartexport.h"
#include "ui/menucommands.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QPrintDialog>
#include <QPrinter>

ChartMenu::ChartMenu(LineChart &chart, QWidget &window)
    : QObject(&window), m_chart(chart), m_window(window)
{
    qApp->installEventFilter(this);
}

bool ChartMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu && m_chart.underMouse() &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        // Receivers that are not widgets, and widgets of other windows such as an open dialog,
        // keep their own menu key: isAncestorOf() stops at window borders.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && m_window.isAncestorOf(widget)) {
            popup(QCursor::pos());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ChartMenu::popup(const QPoint &globalPosition)
{
    ShowCommandMenu(m_window, globalPosition, commands());
}

QList<MenuCommand> ChartMenu::commands()
{
    // saveChartAs() takes the front series without a check, so it must run only while this holds.
    const bool hasChart = !m_chart.seriesList().isEmpty();
    return {{QStringLiteral("Копировать изображение"), hasChart, [this] { copyChartImage(); }},
            {QStringLiteral("Сохранить как…"), hasChart, [this] { saveChartAs(); }},
            {QStringLiteral("Печать…"), hasChart, [this] { printChart(); }}};
}

void ChartMenu::copyChartImage()
{
    QGuiApplication::clipboard()->setImage(ChartImage(m_chart));
}

void ChartMenu::saveChartAs()
{
    const QString path = AskSavePath(m_window, QStringLiteral("Сохранить как"), m_saveFolder,
                                     m_chart.seriesList().front()->title() + QStringLiteral(".png"),
                                     QStringLiteral("PNG (*.png);;SVG (*.svg);;PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    const QString reason = SaveChart(m_chart, path);
    if (!reason.isEmpty())
        ReportFailedSave(m_window, path, reason);
}

void ChartMenu::printChart()
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog is made, so that it starts from landscape.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, &m_window);
    if (dialog.exec() == QDialog::Accepted)
        PrintChart(m_chart, printer);
}
