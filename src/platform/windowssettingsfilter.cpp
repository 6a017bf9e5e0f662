/*
 * Sits in the application's native event loop from construction to destruction and turns two
 * Windows messages into one callback, without consuming either of them.
 */
#include "platform/windowssettingsfilter.h"

#include <QCoreApplication>

#include <windows.h>

#include <cwchar>

WindowsSettingsFilter::WindowsSettingsFilter(QObject *parent, void (*onChange)())
    : QObject(parent), m_onChange(onChange),
      m_taskbarCreated(RegisterWindowMessageW(L"TaskbarCreated"))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowsSettingsFilter::~WindowsSettingsFilter()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool WindowsSettingsFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const MSG *windowsMessage = static_cast<const MSG *>(message);
    const auto *area = reinterpret_cast<const wchar_t *>(windowsMessage->lParam);
    // lParam is text only for WM_SETTINGCHANGE, and may be null even there, so both tests come
    // before the comparison.
    const bool regionalSettingsChanged = windowsMessage->message == WM_SETTINGCHANGE &&
                                         area != nullptr && std::wcscmp(area, L"intl") == 0;
    // A failed registration leaves 0, which is also WM_NULL; unchecked, each such message would
    // call back.
    if (regionalSettingsChanged ||
        (m_taskbarCreated != 0 && windowsMessage->message == m_taskbarCreated))
        m_onChange();
    return false;
}
