#include "platform/clipboardline.h"

#include "calculation/outsidetext.h"

#include <QGuiApplication>

#if defined(Q_OS_LINUX)
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>
#endif

namespace {

constexpr auto longestLine = static_cast<qsizetype>(longestDateLine);

std::optional<QString> LineOf(const QString &text)
{
    if (text.size() > longestLine)
        return std::nullopt;
    return text;
}

#if defined(Q_OS_LINUX)

// Qt's clipboard on X11 receives the whole selection and decodes it before the program sees a
// character of it: 50 MB of text cost some 150 MB. A date is one line, so the owner is asked
// here, on a connection of the program's own, and no more than a line is read of the answer; a
// larger transfer (INCR) is not even begun.
class SelectionReader {
public:
    SelectionReader() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~SelectionReader() { xcb_disconnect(m_connection); }
    SelectionReader(const SelectionReader &) = delete;
    SelectionReader &operator=(const SelectionReader &) = delete;

    bool connected() const { return xcb_connection_has_error(m_connection) == 0; }

    std::optional<QString> read(const char *selectionName)
    {
        const xcb_window_t window = makeWindow();
        const xcb_atom_t selection = atom(selectionName);
        const xcb_atom_t property = atom("TARVENIS_PASTE");
        // UTF-8 first; an owner of an older kind may offer Latin-1 text alone, which is UTF-8
        // wherever it can hold a date.
        for (const char *type : {"UTF8_STRING", "STRING"}) {
            xcb_convert_selection(m_connection, window, selection, atom(type), property,
                                  XCB_CURRENT_TIME);
            xcb_flush(m_connection);
            const std::optional<xcb_atom_t> answered = waitForAnswer();
            if (!answered)
                return QString();
            if (*answered != XCB_NONE)
                return readProperty(window, property);
        }
        return QString();
    }

private:
    struct FreeReply {
        void operator()(void *reply) const { std::free(reply); }
    };
    template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

    xcb_window_t makeWindow()
    {
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        return window;
    }

    xcb_atom_t atom(const char *name)
    {
        const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : XCB_NONE;
    }

    // The property the owner wrote the selection into, XCB_NONE when it could not convert it,
    // or nothing when no answer came within a moment.
    std::optional<xcb_atom_t> waitForAnswer()
    {
        constexpr int patienceMs = 2000;
        pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        for (;;) {
            while (
                const ReplyPointer<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)}) {
                if ((event->response_type & 0x7F) == XCB_SELECTION_NOTIFY)
                    return reinterpret_cast<xcb_selection_notify_event_t *>(event.get())->property;
            }
            if (::poll(&descriptor, 1, patienceMs) <= 0 || !connected())
                return std::nullopt;
        }
    }

    std::optional<QString> readProperty(xcb_window_t window, xcb_atom_t property)
    {
        // In 32-bit units, one more than a line holds, so that a longer text shows itself.
        const auto units = static_cast<uint32_t>(longestLine / 4 + 1);
        const ReplyPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, window, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, units),
                                   nullptr));
        if (!reply)
            return QString();
        // The owner of a large text waits for the property's deletion to begin sending it in
        // pieces (INCR): it is left in place, and the owner gives up in its own time. Any
        // other answer has been read, and the property goes, as the owner expects.
        if (reply->type == atom("INCR"))
            return std::nullopt;
        xcb_delete_property(m_connection, window, property);
        xcb_flush(m_connection);
        if (reply->bytes_after > 0)
            return std::nullopt;
        const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply.get()));
        return LineOf(QString::fromUtf8(bytes, xcb_get_property_value_length(reply.get())));
    }

    xcb_connection_t *m_connection;
};

#endif

} // namespace

std::optional<QString> ClipboardLine(QClipboard::Mode mode)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
#if defined(Q_OS_LINUX)
    // What this program copied is at hand already; asking for it on another connection would
    // wait on the program itself.
    const bool ownedHere =
        mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    if (!ownedHere && QGuiApplication::platformName() == QLatin1String("xcb")) {
        SelectionReader reader;
        if (reader.connected())
            return reader.read(mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD");
    }
#endif
    return LineOf(clipboard->text(mode));
}
