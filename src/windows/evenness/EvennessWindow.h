#pragma once

#include "cores/evenness/EvennessCore.h"
#include "kit/ExerciseWindow.h"
#include "kit/KeyFilter.h"
#include "platform/ClickStream.h"

#include <QTimer>

#include <functional>

class QLabel;
class EvennessView;

// The evenness exercise: Start counts in one bar at the tempo, then the pianist plays the chosen
// Hanon pattern from memory, on the computer keys (the onset is the key press as the window system
// stamped it) or the piano (the note-on as the MIDI system stamped it). The results are shown in
// the window when the run ends, after the history and the results log have them.
class EvennessWindow final : public ExerciseWindow {
    Q_OBJECT
public:
    // Keeps a finished run in the history; false when it could not (the keeper says why).
    using Keeper = std::function<bool(HistoryStore::RunRow&, const HistoryStore::EvennessRun&)>;

    EvennessWindow(WindowContext& context, WindowLinks& links, Keeper keeper, QWidget* parent = nullptr);
    ~EvennessWindow() override;

    EvennessCore& core() { return m_core; }
    // The run's start (its first click) on the monotonic clock, in microseconds.
    qint64 runStartUs() const { return m_startUs; }
    QString resultsText() const;
    bool clicking() const { return m_click.isRunning(); }

    void fingerPlayed(Finger finger, std::optional<int> velocity, int delayMs) override;
    void fingerStruck(Finger finger, int velocity, int delayMs, qint64 struckUs) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createMenus();
    void connectCommands();
    // The options as the pianist left them last time (the user's settings), and kept when changed.
    void restoreChoices();
    // A choice was made (what: "The tempo"): remembered, and the menus marked.
    void chosen(const QString& what);
    void showChoices();
    void start();
    void reset();
    void tick();
    void note(Finger finger, int velocity, qint64 atUs);
    void finish(bool endedEarly, const QString& why = {});
    void renderRun();
    void place();

    EvennessCore m_core;
    Keeper m_keeper;
    EvennessView* m_view;
    QLabel* m_results;
    QTimer m_beat;
    qint64 m_startUs = 0;
    qint64 m_startedAtMs = 0;  // wall clock, for the history
    bool m_pianoPlayed = false;
    EventClock m_keyClock;
    ClickStream m_click;
    // The run's start is its first click: known on the audio clock a moment after Start.
    bool m_startOnClick = false;
};
