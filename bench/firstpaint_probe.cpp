// Preloaded into a window program by startup_bench: ends the program as soon as its window
// has had its first paint, so that the process's run time is its start-up time.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class FirstPaintWatcher : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window paints itself and its children in one go; the first of them to paint marks
        // the window's first paint.
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            QCoreApplication::exit(0);
        return false;
    }
};

void WatchForFirstPaint()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)
