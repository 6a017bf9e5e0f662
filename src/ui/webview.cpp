#include "ui/webview.h"

#include <QFileInfo>

WebView::WebView(QWidget *parent) : QTextBrowser(parent)
{
    setOpenExternalLinks(true);
}

void WebView::Navigate(const QString &path)
{
    m_requestedPath = path;
    m_hasDocument = false;
    if (m_loadPending)
        return;
    m_loadPending = true;
    QMetaObject::invokeMethod(this, &WebView::load, Qt::QueuedConnection);
}

QTextDocument *WebView::Document() const
{
    return m_hasDocument ? document() : nullptr;
}

void WebView::Stop()
{
    m_loadPending = false;
}

void WebView::load()
{
    if (!m_loadPending)
        return;
    m_loadPending = false;
    // Only a regular file is read: opening a named pipe would wait for a writer with the whole
    // program stopped, and a folder has no page to show. Both get the missing-page message.
    const QFileInfo page(m_requestedPath);
    if (page.isFile() && page.isReadable()) {
        const QUrl url = QUrl::fromLocalFile(m_requestedPath);
        // The same page again is only scrolled to, not read: reload it, as it may have changed.
        const bool samePage = source().adjusted(QUrl::RemoveFragment) == url;
        setSource(url);
        if (samePage)
            reload();
        clearHistory(); // each request starts the help anew
    } else {
        setHtml(QStringLiteral("<p>Не удалось открыть страницу справки:</p><p><tt>%1</tt></p>")
                    .arg(m_requestedPath.toHtmlEscaped()));
    }
    m_hasDocument = true;
    emit documentArrived();
}
