/*
 * Asks the user for a file path, through the Windows common dialogs or through Qt's. Both public
 * functions test the window system first and fall through to QFileDialog when it is not Windows'
 * own. AskSystem serves saving and opening alike: it translates Qt's filters, folder and name into
 * an OPENFILENAMEW, runs the dialog and translates the path and filter back.
 */
#include "platform/filedialogs.h"

#include <QFileDialog>

#ifdef Q_OS_WIN
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <string>
#include <vector>

#include <windows.h>

namespace {

// Qt's filters as the system's: each filter's text, then its patterns separated by ';', each
// followed by a NUL, and a NUL at the end.
std::wstring SystemFilters(const QStringList &filters)
{
    // The embedded NULs survive because a wstring keeps its own length. "PNG (*.png *.apng)"
    // becomes that whole text, a NUL, "*.png;*.apng" and a NUL; a filter without closing brackets
    // serves as its own pattern.
    std::wstring result;
    for (const QString &filter : filters) {
        const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
        const QString patterns = open >= 0 && filter.endsWith(QLatin1Char(')'))
                                     ? filter.sliced(open + 1).chopped(1)
                                     : filter;
        result += filter.toStdWString() + L'\0';
        result += patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)
                      .join(QLatin1Char(';'))
                      .toStdWString() +
                  L'\0';
    }
    return result + L'\0';
}

// Shows the system's dialog for saving (`save`) or opening, in `folder` with `name` typed in;
// `filter` the type proposed and then chosen. Returns the path chosen, or an empty text.
QString AskSystem(QWidget &window, bool save, const QString &caption, const QString &folder,
                  const QString &name, const QString &filters, QString &filter)
{
    const QStringList filterList = filters.split(QStringLiteral(";;"));
    // The structure below holds bare pointers into these strings, so they must stay alive until
    // the dialog returns.
    const std::wstring systemFilters = SystemFilters(filterList);
    const std::wstring title = caption.toStdWString();
    const std::wstring initialFolder = QDir::toNativeSeparators(folder).toStdWString();
    // Long enough for any path Windows takes.
    std::vector<wchar_t> file(32768, L'\0');
    const std::wstring initialName = name.toStdWString();
    // Copies at most one character less than the buffer holds, so the last NUL remains; an empty
    // name leaves the field blank.
    initialName.copy(file.data(), file.size() - 1);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = reinterpret_cast<HWND>(window.window()->winId());
    dialog.lpstrFilter = systemFilters.c_str();
    // The system counts filters from 1. A filter not in the list gives -1, raised to 0, and so
    // proposes the first.
    dialog.nFilterIndex =
        static_cast<DWORD>(std::max<qsizetype>(filterList.indexOf(filter), 0)) + 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = initialFolder.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                   (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    // Cancelling and a failure of the dialog both return false, and both give the empty text with
    // `filter` untouched.
    if (!(save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog)))
        return {};
    // Back to counting from 0; an index outside the list keeps the filter proposed.
    filter = filterList.value(static_cast<qsizetype>(dialog.nFilterIndex) - 1, filter);
    return QDir::fromNativeSeparators(QString::fromWCharArray(file.data()));
}

bool OnWindowsWindowSystem()
{
    return QGuiApplication::platformName() == QLatin1String("windows");
}

} // namespace

#endif

QString AskSaveFileName(QWidget &window, const QString &caption, const QString &path,
                        const QString &filters, QString &filter)
{
#ifdef Q_OS_WIN
    if (OnWindowsWindowSystem()) {
        const QFileInfo proposed(path);
        return AskSystem(window, true, caption, proposed.absolutePath(), proposed.fileName(),
                         filters, filter);
    }
#endif
    return QFileDialog::getSaveFileName(&window, caption, path, filters, &filter);
}

QString AskOpenFileName(QWidget &window, const QString &caption, const QString &folder,
                        const QString &filters)
{
#ifdef Q_OS_WIN
    if (OnWindowsWindowSystem()) {
        // Opening has no filter to propose or report, so this one is empty and its result dropped.
        QString filter;
        return AskSystem(window, false, caption, folder, QString(), filters, filter);
    }
#endif
    return QFileDialog::getOpenFileName(&window, caption, folder, filters);
}
