#pragma once

#include <QTextBrowser>

// The help window's page view: a text browser driven as an embedded web view is, by three
// operations. Navigate() only asks for the page; it arrives from the event loop, and until then
// Document() is null. Stop() drops a page that has not arrived yet.
//
// Links inside the help are followed in the view; links to the web open in the user's browser.
class WebView : public QTextBrowser {
    Q_OBJECT

public:
    explicit WebView(QWidget *parent = nullptr);

    void Navigate(const QString &path);
    QTextDocument *Document() const;
    void Stop();

signals:
    void documentArrived();

private:
    void load();

    QString m_requestedPath;
    bool m_loadPending = false;
    bool m_hasDocument = false;
};
