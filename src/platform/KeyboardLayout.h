#pragma once

#include <QString>
#include <QStringList>

#include <QList>

// The names the keyboard layout prints on physical keys (for the left hand's letter keys, US:
// Z X C V; German: Y X C V; French: W X C V; Russian: Я Ч С М).
namespace KeyboardLayout {

// A physical key: its scan code under X11 and Wayland (evdev + 8) and under Windows (0x100 for
// the extended bit), and its US name, kept wherever the layout cannot be read.
struct PhysicalKey {
    int x11ScanCode;
    int windowsScanCode;
    QString usName;
};

// Reads the layout active now for the given Qt platform ("xcb": the X server's keymap and its
// current group; "wayland": the XKB rules names of the session, as a compositor that takes its
// layout from XKB_DEFAULT_LAYOUT/_VARIANT does; on Windows, the thread's keyboard layout). Each
// key the layout gives no printable name keeps its US name.
QStringList keyNames(const QString& qtPlatform, const QList<PhysicalKey>& keys);

// The names under the given XKB layout and variant (evdev rules, pc105), or the US names when
// that layout is unknown (tests; and what a Wayland session's names give).
QStringList keyNamesOf(const QString& layout, const QString& variant, const QList<PhysicalKey>& keys);

} // namespace KeyboardLayout
