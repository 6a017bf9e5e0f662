#include "ui/chartmenu.h"

#include "chart/linechart.h"
#include "platform/apptitle.h"
#include "platform/errorreport.h"
#include "ui/chartexport.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

ChartMenu::ChartMenu(LineChart &chart, QWidget &window)
    : QObject(&window), m_chart(chart), m_window(window)
{
    qApp->installEventFilter(this);
}

bool ChartMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu && m_chart.underMouse() &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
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
    QMenu menu(&m_window);
    const bool hasChart = !m_chart.seriesList().isEmpty();
    const auto addEntry = [&menu, hasChart, this](const QString &text,
                                                  void (ChartMenu::*command)()) {
        menu.addAction(
                text, this,
                [this, command] { RunHandler(&m_window, [this, command] { (this->*command)(); }); })
            ->setEnabled(hasChart);
    };
    addEntry(QStringLiteral("Копировать изображение"), &ChartMenu::copyChartImage);
    addEntry(QStringLiteral("Сохранить как…"), &ChartMenu::saveChartAs);
    addEntry(QStringLiteral("Печать…"), &ChartMenu::printChart);
    menu.exec(globalPosition);
}

void ChartMenu::copyChartImage()
{
    QGuiApplication::clipboard()->setImage(ChartImage(m_chart));
}

void ChartMenu::saveChartAs()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QDir folder = QDir(pictures).exists() ? QDir(pictures) : QDir::home();
    const QString suggestedName =
        folder.filePath(m_chart.seriesList().front()->title() + QStringLiteral(".png"));
    QString filter = QStringLiteral("PNG (*.png)");
    QString path = QFileDialog::getSaveFileName(
        &m_window, QStringLiteral("Сохранить как"), suggestedName,
        QStringLiteral("PNG (*.png);;SVG (*.svg);;PDF (*.pdf)"), &filter);
    if (path.isEmpty())
        return;
    // A name typed without a suffix takes the suffix of the chosen type.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + filter.section(QLatin1Char('.'), 1).chopped(1);
    const QString reason = SaveChart(m_chart, path);
    if (!reason.isEmpty())
        QMessageBox::warning(
            &m_window, ApplicationTitle(),
            QStringLiteral("Не удалось сохранить файл «%1»: %2.").arg(path, reason));
}

void ChartMenu::printChart()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, &m_window);
    if (dialog.exec() == QDialog::Accepted)
        PrintChart(m_chart, printer);
}
