#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// Windows announces a change of the regional settings to the top-level windows with
// WM_SETTINGCHANGE for "intl", and a taskbar made anew (Explorer restarted) with the registered
// message "TaskbarCreated"; Qt turns neither into an event. This filter calls `onChange` for
// both, on the main thread, and lets every message go on to Qt. It is installed on the
// application for the life of its parent.
class WindowsSettingsFilter : public QObject, public QAbstractNativeEventFilter {
public:
    WindowsSettingsFilter(QObject *parent, void (*onChange)());
    ~WindowsSettingsFilter() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void (*m_onChange)();
    unsigned int m_taskbarCreated;
};
