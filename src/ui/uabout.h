#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QPushButton;
class WebView;

// The help window: the help page in a view, and an "Ok" button that hides the window again.
// It lives from start-up to the end of the program and is shown and hidden as often as asked.
class TfrmAbout : public QWidget {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *mainWindow);

    // The full path of the page that the next showing asks for.
    QString PageURL;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void Button1Click();
    void placeOverMainWindow();

    QPushButton *Button1 = nullptr;
    QFrame *Panel1 = nullptr;
    WebView *WebBrowser1 = nullptr;

    QWidget *m_mainWindow;
    bool m_placed = false;
};
