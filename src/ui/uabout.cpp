#include "ui/uabout.h"

#include "platform/errorreport.h"
#include "ui/fixedwindow.h"
#include "ui/webview.h"

#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// A window of its own that belongs to the main window: window managers and Wayland compositors
// keep it over the main window and place it by it.
TfrmAbout::TfrmAbout(QWidget *mainWindow) : QWidget(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmAbout"));
    SetUpFixedWindow(*this, QStringLiteral("О программе..."), QSize(392, 373));
    // Closing the main window ends the program, whether this window is shown or not.
    setAttribute(Qt::WA_QuitOnClose, false);

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(158, 340, 75, 25);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { Button1Click(); }); });

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(0, 0, 392, 321);

    WebBrowser1 = new WebView(Panel1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAccessibleName(QStringLiteral("Страница справки"));
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->addWidget(WebBrowser1);

    setTabOrder(Button1, WebBrowser1);
    Button1->installEventFilter(this);
}

// Enter presses the focused button, as on the desktop the help was written for; the button is
// neither default nor cancel, so Enter elsewhere and Esc do nothing.
bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Button1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !(key->modifiers() & ~Qt::KeypadModifier)) {
            Button1->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        RunHandler(this, [this] { FormShow(); });
    QWidget::showEvent(event);
}

void TfrmAbout::FormShow()
{
    WebBrowser1->Navigate(PageURL);
    // Wait for the page with the whole program's events running. A quitting application ends
    // every event loop, this one too, so the wait can never outlive the program.
    if (!WebBrowser1->Document()) {
        QEventLoop wait;
        connect(WebBrowser1, &WebView::documentArrived, &wait, &QEventLoop::quit);
        wait.exec();
    }
    if (!m_placed)
        placeOverMainWindow();
}

// Centred over the main window, frames included; never beyond the screen's top or left edge.
void TfrmAbout::placeOverMainWindow()
{
    PlaceByFrame(*this, [this](QSize frameSize) {
        const QRect main = m_mainWindow->frameGeometry();
        return QPoint(std::max(0, main.left() + (main.width() - frameSize.width()) / 2),
                      std::max(0, main.top() + (main.height() - frameSize.height()) / 2));
    });
    m_placed = true;
}

void TfrmAbout::Button1Click()
{
    WebBrowser1->Stop();
    close();
}
