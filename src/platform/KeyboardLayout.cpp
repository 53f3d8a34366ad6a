#include "platform/KeyboardLayout.h"

#include <QScopeGuard>

#include <iterator>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif
#if defined(VELMORA_HAVE_XKBCOMMON)
#include <xkbcommon/xkbcommon.h>
#endif
#if defined(VELMORA_HAVE_XKBCOMMON_X11)
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#endif

#include <memory>

namespace KeyboardLayout {

namespace {

QStringList usNames(const QList<PhysicalKey>& keys)
{
    QStringList names;
    for (const PhysicalKey& key : keys)
        names << key.usName;
    return names;
}

// Each key's name as the layout gives it; a key it gives nothing printable keeps its US name.
template<typename NameOf>
QStringList namesBy(const QList<PhysicalKey>& keys, NameOf nameOf)
{
    QStringList names;
    for (const PhysicalKey& key : keys) {
        const QString name = nameOf(key).trimmed();
        names << (name.isEmpty() || !name.at(0).isPrint() ? key.usName : name);
    }
    return names;
}

#if defined(VELMORA_HAVE_XKBCOMMON)
struct XkbFree {
    void operator()(xkb_context* c) const { xkb_context_unref(c); }
    void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); }
    void operator()(xkb_state* s) const { xkb_state_unref(s); }
};
using Context = std::unique_ptr<xkb_context, XkbFree>;
using Keymap = std::unique_ptr<xkb_keymap, XkbFree>;
using State = std::unique_ptr<xkb_state, XkbFree>;

// A dead key prints the accent it adds (German ^ left of 1, French ^ right of P).
QString deadKeyMark(xkb_keysym_t sym)
{
    switch (sym) {
    case XKB_KEY_dead_grave: return QStringLiteral("`");
    case XKB_KEY_dead_acute: return QStringLiteral("\u00B4");
    case XKB_KEY_dead_circumflex: return QStringLiteral("^");
    case XKB_KEY_dead_tilde: return QStringLiteral("~");
    case XKB_KEY_dead_diaeresis: return QStringLiteral("\u00A8");
    case XKB_KEY_dead_cedilla: return QStringLiteral("\u00B8");
    default: return {};
    }
}

QString textOf(xkb_keysym_t sym)
{
    char text[16] = {};
    if (xkb_keysym_to_utf8(sym, text, sizeof text) <= 1)
        return {}; // function keys and the like print nothing
    return QString::fromUtf8(text);
}

// A key as its cap shows it: a letter key (one whose Shift gives the capital) by its capital,
// any other by its first-level symbol (French é, German ß).
QStringList namesIn(xkb_keymap* keymap, xkb_layout_index_t layout, const QList<PhysicalKey>& keys)
{
    return namesBy(keys, [&](const PhysicalKey& key) {
        const auto code = xkb_keycode_t(key.x11ScanCode);
        const xkb_keysym_t* syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, code, layout, 0, &syms) < 1)
            return QString();
        if (const QString dead = deadKeyMark(syms[0]); !dead.isEmpty())
            return dead;
        const QString first = textOf(syms[0]);
        if (xkb_keymap_key_get_syms_by_level(keymap, code, layout, 1, &syms) >= 1) {
            const QString shifted = textOf(syms[0]);
            if (shifted != first && shifted == first.toUpper())
                return shifted;
        }
        return first;
    });
}

// xkbcommon fills the names left empty from XKB_DEFAULT_* and then its built-in defaults.
QStringList namesFromRules(const char* layout, const char* variant, const QList<PhysicalKey>& keys)
{
    const Context context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (!context)
        return usNames(keys);
    // An unknown layout is answered with the US names, not with messages on the terminal.
    xkb_context_set_log_level(context.get(), XKB_LOG_LEVEL_CRITICAL);
    xkb_rule_names names{};
    names.layout = layout;
    names.variant = variant;
    const Keymap keymap(xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return usNames(keys);
    return namesIn(keymap.get(), 0, keys);
}
#endif

#if defined(VELMORA_HAVE_XKBCOMMON_X11)
// The X server's keymap and the group active now, through a connection of its own to $DISPLAY.
QStringList namesFromX11(const QList<PhysicalKey>& keys)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto closeConnection = qScopeGuard([connection] { xcb_disconnect(connection); });
    if (xcb_connection_has_error(connection))
        return usNames(keys);
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return usNames(keys);
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    const Context context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (device < 0 || !context)
        return usNames(keys);
    const Keymap keymap(xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return usNames(keys);
    const State state(xkb_x11_state_new_from_device(keymap.get(), connection, device));
    if (!state)
        return usNames(keys);
    return namesIn(keymap.get(), xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE), keys);
}
#endif

} // namespace

QStringList keyNames(const QString& qtPlatform, const QList<PhysicalKey>& keys)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(qtPlatform);
    // The name the thread's layout gives the key at that scan code.
    return namesBy(keys, [](const PhysicalKey& row) {
        wchar_t text[32] = {};
        const LONG lParam = LONG((row.windowsScanCode & 0xFF) << 16) | ((row.windowsScanCode & 0x100) ? (1L << 24) : 0);
        const int length = GetKeyNameTextW(lParam, text, int(std::size(text)));
        return length > 0 ? QString::fromWCharArray(text, length).toUpper() : QString();
    });
#else
#if defined(VELMORA_HAVE_XKBCOMMON_X11)
    if (qtPlatform == QLatin1String("xcb"))
        return namesFromX11(keys);
#endif
#if defined(VELMORA_HAVE_XKBCOMMON)
    // Qt keeps the keymap the compositor sent to itself; the session's rules names are what a
    // compositor configured by XKB_DEFAULT_* builds it from.
    if (qtPlatform.startsWith(QLatin1String("wayland")))
        return namesFromRules(nullptr, nullptr, keys);
#endif
    Q_UNUSED(qtPlatform);
    return usNames(keys);
#endif
}

QStringList keyNamesOf(const QString& layout, const QString& variant, const QList<PhysicalKey>& keys)
{
#if defined(VELMORA_HAVE_XKBCOMMON)
    const QByteArray l = layout.toUtf8();
    const QByteArray v = variant.toUtf8();
    return namesFromRules(l.constData(), v.constData(), keys);
#else
    Q_UNUSED(layout);
    Q_UNUSED(variant);
    return usNames(keys);
#endif
}

} // namespace KeyboardLayout
