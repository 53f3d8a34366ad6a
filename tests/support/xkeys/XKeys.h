#pragma once

#include <string>

typedef struct _XDisplay Display;

// Real key events for end-to-end tests: XTest presses and releases raw key codes, as a keyboard
// would, so keypad keys arrive with exactly the key code and Num Lock state a user's would.
// (xdotool rewrites some keypad keys, wrapping them in Num Lock presses.)
class XKeys {
public:
    // Connects to $DISPLAY, or to the given display name.
    explicit XKeys(const char* displayName = nullptr);
    ~XKeys();
    XKeys(const XKeys&) = delete;
    XKeys& operator=(const XKeys&) = delete;

    bool isOpen() const { return m_display != nullptr; }
    Display* display() const { return m_display; }

    // Keys are named by their keysym ("z", "space", "KP_Subtract", "Num_Lock", "Next", "KP_3").
    // Each call fails (returns false) when the name or its key code is unknown.
    bool press(const std::string& keysym);
    bool release(const std::string& keysym);
    bool tap(const std::string& keysym, int gapMs = 10);
    // A physical key by its X key code (evdev code + 8), whatever the layout prints on it.
    bool tapCode(int keycode, int gapMs = 10);
    // Holds the key down for the given time; the server's auto-repeat acts as for a real key.
    bool hold(const std::string& keysym, int milliseconds);

    // Num Lock as a locked modifier, read and set without sending a key event, so a test can
    // restore it without answering anything in the program under test.
    bool numLockOn() const;
    void setNumLock(bool on);

    // Sends the window's program a _NET_WM_PING and waits for its answer: once it comes, the
    // program has handled every event sent to it before. False when no answer came in time
    // (a program busy playing a sound answers only after it).
    bool ping(unsigned long window, int timeoutMs);

    // Makes the keymap's group (0 first) the active layout, as a user's layout switch does.
    void lockGroup(int group);

    // Turns the server's auto-repeat on or off, as `xset r on|off`.
    void setAutoRepeat(bool on);

    static void sleepMs(int milliseconds);

private:
    bool send(const std::string& keysym, bool down);
    bool sendCode(int keycode, bool down);
    unsigned numLockMask() const;

    Display* m_display = nullptr;
    long m_pings = 0;
};
