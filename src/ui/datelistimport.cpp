#include "ui/datelistimport.h"

#include "platform/apptitle.h"
#include "platform/messagebox.h"
#include "platform/regularfile.h"
#include "ui/datelistbox.h"
#include "ui/datelistfile.h"
#include "ui/datepicker.h"

#include <QGuiApplication>
#include <QProgressDialog>
#include <QWidget>

#include <new>
#include <optional>

namespace {

// The wait cursor over the whole program while it lives: reading a long list takes a moment.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// How far the reading of `totalBytes` of files has come, shown once it looks like taking more
// than half a second, with a button that cancels it.
class ReadingProgress {
public:
    ReadingProgress(QWidget &window, qint64 totalBytes)
        : m_dialog(QStringLiteral("Чтение списков дат…"), QStringLiteral("Отмена"), 0,
                   static_cast<int>(totalBytes / kibibyte), &window),
          m_totalBytes(totalBytes)
    {
        m_dialog.setWindowTitle(window.windowTitle());
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
    }

    // False once the user has cancelled.
    bool update(qint64 bytesRead)
    {
        // A file that grows as it is read may pass what was measured at the start.
        m_dialog.setValue(static_cast<int>(std::min(bytesRead, m_totalBytes) / kibibyte));
        return !m_dialog.wasCanceled();
    }

private:
    static constexpr qint64 kibibyte = 1024;
    QProgressDialog m_dialog;
    qint64 m_totalBytes;
};

qint64 TotalFileBytes(const QList<QByteArray> &paths)
{
    qint64 total = 0;
    for (const QByteArray &path : paths)
        total += RegularFileSize(path);
    return total;
}

// The system's bytes for the path of a local file's URL: a name that is not UTF-8 stays whole.
QByteArray LocalPath(const QUrl &url)
{
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

} // namespace

DateListImport::DateListImport(DateListBox &list, const DatePicker &picker, QWidget &window)
    : m_list(list), m_picker(picker), m_window(window)
{
}

template <typename Read> DateListImport::Result DateListImport::import(qint64 fileBytes, Read read)
{
    // What the window shows (where a dialog was, for one) is painted before a long list holds it.
    m_window.repaint();
    const WaitCursor reading;
    try {
        std::optional<ReadingProgress> progress;
        if (fileBytes > 0)
            progress.emplace(m_window, fileBytes);
        DateListReader reader(
            m_picker.minimumDate(), m_picker.maximumDate(),
            [&progress](qint64 bytesRead) { return !progress || progress->update(bytesRead); });
        read(reader);
        if (reader.cancelled())
            return {};
        return {m_list.appendUnlisted(reader.dates()), reader.problems()};
    } catch (const std::bad_alloc &) {
        return {0, QStringLiteral("Не хватило памяти: даты не добавлены в список.")};
    }
}

DateListImport::Result DateListImport::importFile(const QByteArray &path)
{
    return import(RegularFileSize(path),
                  [&path](DateListReader &reader) { reader.readFile(path); });
}

DateListImport::Result DateListImport::importArguments(const QList<QByteArray> &arguments)
{
    return import(TotalFileBytes(arguments),
                  [&arguments](DateListReader &reader) { reader.readArguments(arguments); });
}

DateListImport::Result DateListImport::importDropped(const QList<QUrl> &urls, const QString &text)
{
    QList<QByteArray> paths;
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            paths << LocalPath(url);
    }
    return import(TotalFileBytes(paths), [&paths, &text](DateListReader &reader) {
        for (const QByteArray &path : paths)
            reader.readFile(path);
        if (paths.isEmpty())
            reader.readText(text.toUtf8(), QStringLiteral("Перетащенный текст"));
    });
}

void DateListImport::report(const Result &result)
{
    if (!result.problems.isEmpty())
        ShowMessage(&m_window, QMessageBox::Warning, ApplicationTitle(), result.problems);
}
