/*
 * Turns the application's key events for one active window into finger answers, each with how long
 * ago it was stamped. Releases wait in m_pending and reach the release handler through a queued
 * flush, so a press of the same key with the same time stamp, arriving before that flush, cancels
 * the release as auto-repeat. Presses go to the press handler once any waiting release has been
 * delivered. EventClock maps the window system's stamps onto the monotonic clock, and stampDelay
 * turns the result into a delay.
 */
#include "kit/KeyFilter.h"

#include "kit/X11AutoRepeat.h"
#include "platform/MonotonicClock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

qint64 EventClock::toMonotonic(quint64 eventStamp, qint64 now)
{
    // A stamp of 0 means the event carries none, so its arrival time stands in for it.
    if (eventStamp == 0)
        return now;
    const qint64 offset = now - qint64(eventStamp);
    constexpr qint64 kJump = 60 * 1000;
    // The estimate only falls while offsets stay within a minute above it; a first offset or a
    // larger jump replaces it. Offsets 1005, 1002, 1003 keep 1002, then 70000 resets it.
    if (!m_offset || offset < *m_offset || offset > *m_offset + kJump)
        m_offset = offset;
    // The min keeps a converted stamp from lying after now.
    return std::min(now, qint64(eventStamp) + *m_offset);
}

int stampDelay(qint64 stamp)
{
    if (stamp <= 0)
        return 0;
    return int(std::clamp<qint64>(monotonicMilliseconds() - stamp, 0, 60 * 1000));
}

KeyFilter::KeyFilter(QWidget* window, Handler onRelease)
    : QObject(window), m_window(window), m_onRelease(std::move(onRelease))
{
    enableDetectableAutoRepeat();
    // The filter is installed on the whole application, so it also sees other windows' events;
    // isForWindow sorts them out, and the destructor removes the filter.
    qApp->installEventFilter(this);
}

KeyFilter::~KeyFilter()
{
    qApp->removeEventFilter(this);
}

bool KeyFilter::isForWindow(QObject* watched) const
{
    if (!watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    return widget->window() == m_window && m_window->isActiveWindow();
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    if (!isForWindow(watched))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys that map to no finger pass on to the window's controls.
    const std::optional<Finger> finger = fingerForKey(key->nativeScanCode(), key->key(), key->modifiers());
    if (!finger)
        return false;
    // Presses too: every event sharpens the clocks' offset.
    const qint64 stamp = m_eventClock.toMonotonic(key->timestamp(), monotonicMilliseconds());

    if (type == QEvent::KeyPress) {
        if (m_pending && m_pending->key == key->key() && m_pending->timestamp == key->timestamp()
            && key->timestamp() != 0) {
            m_pending.reset(); // the release before this press was a repeat
            // The repeat press is swallowed too, so a held key gives no second answer.
            return true;
        }
        if (m_onPress && !key->isAutoRepeat()) {
            flush(); // a release queued before this press happened before it
            m_onPress(*finger, stampDelay(stamp));
        }
        // Presses are consumed even when there is no press handler or they are repeats.
        return true;
    }
    if (key->isAutoRepeat())
        return true;
    flush(); // a different key's release was waiting: it was real
    m_pending = Pending{key->key(), key->modifiers(), key->timestamp(), *finger, stamp};
    // Because the call is queued, flush runs only after the events already queued, and that gap is
    // when a repeat press can cancel the release.
    QMetaObject::invokeMethod(this, &KeyFilter::flush, Qt::QueuedConnection);
    return true;
}

void KeyFilter::flush()
{
    if (!m_pending)
        return;
    const Finger finger = m_pending->finger;
    const qint64 stamp = m_pending->stamp;
    m_pending.reset();
    m_onRelease(finger, stampDelay(stamp));
}
