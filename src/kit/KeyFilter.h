#pragma once

#include "cores/exercise/KeyAssignment.h"

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

// Gives an exercise window every answer key before any of its controls sees it, one answer per
// real key release. Installed on the application, it takes the keys of events addressed to its
// window (or a child of it) while that window is active; keys of other windows pass by.
//
// Auto-repeat: X repeats a held key as release/press pairs that carry one time stamp, and Qt marks
// only some of them. A release is therefore held back until the events already queued have been
// handled; a press of the same key with the same time stamp in that span cancels it.
//
// Each answer comes with how long ago the window system stamped its release, so the history keeps
// when the pianist let go, not when a busy program got round to the key.
// The window system's event time stamps (X server or compositor milliseconds) on the monotonic
// clock. The two clocks' offset is taken as the least seen between a stamp and its arrival, which
// is the true offset plus the quickest delivery (well under a millisecond on a local display); a
// jump (the X clock wraps after 49 days, another server) starts the estimate again.
class EventClock {
public:
    // The stamp of an event that arrives now, on the monotonic clock; now itself for no stamp.
    qint64 toMonotonic(quint64 eventStamp, qint64 now);

private:
    std::optional<qint64> m_offset;
};

// How long ago (ms) a stamp of monotonicMilliseconds() was; 0 for no stamp or a stamp from the
// future, at most a minute.
int stampDelay(qint64 stamp);

class KeyFilter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(Finger, int delayMs)>;

    KeyFilter(QWidget* window, Handler onRelease);
    // Presses as well, for exercises that hold keys down: a real press (never a repeat of a key
    // already down) with how long ago it was stamped.
    void setPressHandler(Handler onPress) { m_onPress = std::move(onPress); }
    ~KeyFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending {
        int key;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp;
        Finger finger;
        qint64 stamp; // the release on the monotonic clock
    };
    bool isForWindow(QObject* watched) const;
    void flush();

    QWidget* m_window;
    Handler m_onRelease;
    Handler m_onPress;
    std::optional<Pending> m_pending;
    EventClock m_eventClock;
};
