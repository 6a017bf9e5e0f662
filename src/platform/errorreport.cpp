#include "platform/errorreport.h"

#include "platform/apptitle.h"
#include "platform/messagebox.h"

#include <QApplication>

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

// The name of the error's class as written in the source, where the compiler can tell it.
QString ErrorKind(const std::exception &error)
{
    const char *mangled = typeid(error).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : mangled);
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
        ShowMessage(parent, QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(error));
    }
}

void ReportStartupFailure(const std::exception &error)
{
    ShowMessage(nullptr, QMessageBox::Critical, QStringLiteral("Application Error"),
                ErrorKind(error) + QStringLiteral(": ") + ErrorBoxText(error));
}
