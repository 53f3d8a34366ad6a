#include "XKeys.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>

#include <chrono>
#include <thread>

XKeys::XKeys(const char* displayName) : m_display(XOpenDisplay(displayName))
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (m_display && !XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

XKeys::~XKeys()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool XKeys::send(const std::string& keysym, bool down)
{
    if (!m_display)
        return false;
    const KeySym sym = XStringToKeysym(keysym.c_str());
    if (sym == NoSymbol)
        return false;
    const KeyCode code = XKeysymToKeycode(m_display, sym);
    if (code == 0)
        return false;
    return sendCode(code, down);
}

bool XKeys::sendCode(int keycode, bool down)
{
    if (!m_display || keycode < 8 || keycode > 255)
        return false;
    XTestFakeKeyEvent(m_display, unsigned(keycode), down ? True : False, CurrentTime);
    // A round trip, so the event is in the server's queue when this returns.
    XSync(m_display, False);
    return true;
}

bool XKeys::tapCode(int keycode, int gapMs)
{
    if (!sendCode(keycode, true))
        return false;
    sleepMs(gapMs);
    return sendCode(keycode, false);
}

bool XKeys::press(const std::string& keysym)
{
    return send(keysym, true);
}

bool XKeys::release(const std::string& keysym)
{
    return send(keysym, false);
}

bool XKeys::tap(const std::string& keysym, int gapMs)
{
    if (!press(keysym))
        return false;
    sleepMs(gapMs);
    return release(keysym);
}

bool XKeys::hold(const std::string& keysym, int milliseconds)
{
    return tap(keysym, milliseconds);
}

unsigned XKeys::numLockMask() const
{
    return m_display ? XkbKeysymToModifiers(m_display, XK_Num_Lock) : 0;
}

bool XKeys::numLockOn() const
{
    if (!m_display)
        return false;
    XkbStateRec state{};
    XkbGetState(m_display, XkbUseCoreKbd, &state);
    return (state.locked_mods & numLockMask()) != 0;
}

void XKeys::setNumLock(bool on)
{
    if (!m_display)
        return;
    const unsigned mask = numLockMask();
    XkbLockModifiers(m_display, XkbUseCoreKbd, mask, on ? mask : 0);
    XSync(m_display, False);
}

bool XKeys::ping(unsigned long window, int timeoutMs)
{
    if (!m_display)
        return false;
    const Window root = DefaultRootWindow(m_display);
    const Atom protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
    const Atom pingAtom = XInternAtom(m_display, "_NET_WM_PING", False);
    // Qt sends the answer to the root window, to those listening for the root's own changes.
    XSelectInput(m_display, root, StructureNotifyMask);
    const long serial = ++m_pings;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(pingAtom);
    event.xclient.data.l[1] = serial; // stands in for the time stamp, so answers can be told apart
    event.xclient.data.l[2] = long(window);
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        while (XPending(m_display)) {
            XEvent answer;
            XNextEvent(m_display, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols
                && answer.xclient.data.l[0] == long(pingAtom) && answer.xclient.data.l[1] == serial)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
        poll(&fd, 1, int(left));
    }
}

void XKeys::setAutoRepeat(bool on)
{
    if (!m_display)
        return;
    if (on)
        XAutoRepeatOn(m_display);
    else
        XAutoRepeatOff(m_display);
    XSync(m_display, False);
}

void XKeys::sleepMs(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void XKeys::lockGroup(int group)
{
    if (!m_display)
        return;
    XkbLockGroup(m_display, XkbUseCoreKbd, unsigned(group));
    XSync(m_display, False);
}
