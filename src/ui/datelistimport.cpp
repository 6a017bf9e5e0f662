#include "ui/datelistimport.h"

#include "platform/apptitle.h"
#include "platform/messagebox.h"
#include "ui/datelistbox.h"
#include "ui/datelistfile.h"
#include "ui/datepicker.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

// The wait cursor over the whole program while it lives: reading a long list takes a moment.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

DateListImport::DateListImport(DateListBox &list, const DatePicker &picker, QWidget &window)
    : m_list(list), m_picker(picker), m_window(window)
{
}

template <typename Read> DateListImport::Result DateListImport::import(Read read)
{
    // What the window shows (where a dialog was, for one) is painted before a long list holds it.
    m_window.repaint();
    const WaitCursor reading;
    DateListReader reader(m_picker.minimumDate(), m_picker.maximumDate());
    read(reader);
    return {m_list.appendUnlisted(reader.dates()), reader.problems()};
}

DateListImport::Result DateListImport::importFile(const QString &path)
{
    return import([&path](DateListReader &reader) { reader.readFile(path); });
}

DateListImport::Result DateListImport::importArguments(const QStringList &arguments)
{
    return import([&arguments](DateListReader &reader) {
        for (const QString &argument : arguments)
            reader.readArgument(argument);
    });
}

DateListImport::Result DateListImport::importDropped(const QList<QUrl> &urls, const QString &text)
{
    return import([&urls, &text](DateListReader &reader) {
        bool hasFiles = false;
        for (const QUrl &url : urls) {
            if (url.isLocalFile()) {
                reader.readFile(url.toLocalFile());
                hasFiles = true;
            }
        }
        if (!hasFiles)
            reader.readText(text.toUtf8(), QStringLiteral("Перетащенный текст"));
    });
}

void DateListImport::report(const Result &result)
{
    if (!result.problems.isEmpty())
        ShowMessage(&m_window, QMessageBox::Warning, ApplicationTitle(), result.problems);
}
