/*
 * Turns exceptions into message boxes, both for handlers run through RunHandler and for failures
 * at start-up. The two paths share ErrorBoxText for the message and ShowMessage for the box; only
 * the start-up path puts the error's class in front.
 */
#include "platform/errorreport.h"

#include "platform/apptitle.h"
#include "platform/messagebox.h"

#include <QApplication>

#include <memory>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define TARVENIS_HAS_DEMANGLER 1
#endif

namespace {

// The name of the error's class as written in the source, where the compiler can tell it. The
// compilers without <cxxabi.h> (MSVC) give that name already.
QString ErrorKind(const std::exception &error)
{
    // Through the reference, typeid gives the class of the object thrown, not std::exception.
    const char *name = typeid(error).name();
#ifdef TARVENIS_HAS_DEMANGLER
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled)
        return QString::fromUtf8(demangled.get());
#endif
    return QString::fromUtf8(name);
}

} // namespace

QString ErrorBoxText(const std::exception &error)
{
    QString text = QString::fromUtf8(error.what());
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    return text;
}

void RunHandler(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        // Anything thrown that does not derive from std::exception passes through uncaught.
        ShowMessage(parent, QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(error));
    }
}

void ReportStartupFailure(const std::exception &error)
{
    ShowMessage(nullptr, QMessageBox::Critical, QStringLiteral("Application Error"),
                ErrorKind(error) + QStringLiteral(": ") + ErrorBoxText(error));
}
