#pragma once

#include "cores/random/KeyAssignment.h"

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
class KeyFilter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(FingerKey)>;

    KeyFilter(QWidget* window, Handler onRelease);
    ~KeyFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending {
        int key;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp;
        FingerKey finger;
    };
    bool isForWindow(QObject* watched) const;
    void flush();

    QWidget* m_window;
    Handler m_onRelease;
    std::optional<Pending> m_pending;
};
