#include "ui/fixedwindow.h"

#include "platform/fontsubstitutes.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Waits on a window's first appearance on the screen, then places it by its frame and goes. A
// window hidden before it ever appeared keeps the first placement.
class FramePlacer : public QObject {
public:
    FramePlacer(QWidget &window, FramePlacement placement)
        : QObject(&window), m_window(window), m_placement(std::move(placement))
    {
        m_window.windowHandle()->installEventFilter(this);
    }

    void place()
    {
        QWindow *handle = m_window.windowHandle();
        const QSize frameSize = handle->size().grownBy(handle->frameMargins());
        handle->setFramePosition(m_placement(frameSize));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool appeared =
            event->type() == QEvent::Expose && m_window.windowHandle()->isExposed();
        if (appeared || event->type() == QEvent::Hide) {
            // Placing the window exposes it anew: this placer has done its work by then.
            watched->removeEventFilter(this);
            deleteLater();
            if (appeared)
                place();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_window;
    FramePlacement m_placement;
};

} // namespace

void SetUpFixedWindow(QWidget &window, const QString &caption, QSize clientSize)
{
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(clientSize);
    QFont font(InstalledFamilyFor(QStringLiteral("Tahoma")));
    font.setPointSize(8);
    window.setFont(font);
}

void PlaceByFrame(QWidget &window, const FramePlacement &placement)
{
    window.winId(); // the native window, whose frame the platform knows
    auto *placer = new FramePlacer(window, placement);
    placer->place();
}
