// Preloaded into the window program by bench/largest-list.sh: ends the program as soon as its
// date list has been painted with entries in it, so that the process's run time is the time it
// takes to open a list named on the command line and show it.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>

namespace {

class ListPaintWatcher : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const auto *view = qobject_cast<const QAbstractItemView *>(watched->parent());
        if (view && watched == view->viewport() && view->model() && view->model()->rowCount() > 0)
            QCoreApplication::exit(0);
        return false;
    }
};

void WatchForTheListsPaint()
{
    QCoreApplication::instance()->installEventFilter(new ListPaintWatcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForTheListsPaint)
