/*
 * Turns on XKB detectable auto-repeat for this program's X connection, so a held key arrives as
 * repeated presses without a release before each. It is compiled to nothing without XCB XKB
 * support.
 */
#include "kit/X11AutoRepeat.h"

#include <QGuiApplication>

#if defined(VELMORA_HAVE_XCB_XKB)
#include <xcb/xcb.h>
// xkb.h names a field "explicit", which C++ reserves.
#define explicit xcb_explicit
#include <xcb/xkb.h>
#undef explicit
#endif

void enableDetectableAutoRepeat()
{
#if defined(VELMORA_HAVE_XCB_XKB)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without an X11 connection, as on Wayland, nothing is asked.
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_xkb_use_extension_cookie_t use = xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION);
    // The reply is awaited and freed, and its result is not checked.
    free(xcb_xkb_use_extension_reply(connection, use, nullptr));
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    const xcb_xkb_per_client_flags_cookie_t cookie
        = xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0);
    free(xcb_xkb_per_client_flags_reply(connection, cookie, nullptr));
#endif
}
