#pragma once

#include "cores/exercise/AnswerObserver.h"
#include "cores/exercise/Side.h"
#include "log/ResultsLog.h"
#include "platform/PacingTimer.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

struct Module1;
class SoundPlayer;

// What one hand's labels show. Windows render it; some rules read it back (an empty finger
// label means the hand has ended), so the core keeps it as plain data.
struct HandView {
    QString finger;            // Label1 / Label2
    bool fingerVisible = true; // the memory test hides the pattern while it is played back
    QString status;            // Label9 / Label11
    QString points;            // lbllpoeni / lbldpoeni
    QString score;             // lbllRezultat / lbldRezultat
};

struct ExerciseServices {
    Module1& settings;
    SoundPlayer& sound;
    ResultsLog& log;
    PacingTimerFactory timers;
};

// What the three exercises share: two hands, each with a task on display, a pacing timer that
// lowers the points on offer from 5 to 0, and a score; a total; the score displays; the sound;
// the results log. Each exercise supplies its own scoring guard and advance step.
class ExerciseCore : public QObject {
    Q_OBJECT
public:
    explicit ExerciseCore(ExerciseServices services, QObject* parent = nullptr);
    ~ExerciseCore() override;

    // Display state.
    const HandView& view(Side side) const;
    QString totalText() const { return m_totalText; } // lblRezultat

    // The key handler, after the key assignment has named the hand and the finger. A key struck on
    // a piano answers the same way and brings its velocity (1..127). `delayMs` is how long before
    // this call the input device stamped the key.
    void keyReleased(Side side, int finger, std::optional<int> velocity = std::nullopt, int delayMs = 0);

    // One tick of a hand's pacing timer.
    void ldodavanje() { tick(Side::Left); }
    void ddodavanje() { tick(Side::Right); }
    void tick(Side side);

    virtual void Start() = 0;
    // The three score displays show "0"; the scores themselves stay.
    void Reset();

    // The level: both pacing timers get the same interval.
    void setTimerInterval(int milliseconds);
    PacingTimer& timer(Side side);

    QString Leva() const { return hand(Side::Left).task; }
    QString Desna() const { return hand(Side::Right).task; }
    qint16 LeftScore() const { return hand(Side::Left).score; }
    qint16 RightScore() const { return hand(Side::Right).score; }
    qint16 TotalScore() const { return m_total; }
    qint16 LeftTicks() const { return hand(Side::Left).ticks; }
    qint16 RightTicks() const { return hand(Side::Right).ticks; }
    bool hasEnded(Side side) const { return hand(side).ended; }

    // The status a hand shows once it has ended.
    static QString endOfExerciseText();
    // The name typed in User > New as one line: how runs and log entries name the pianist.
    static QString oneLineName(QString name);

    // Whoever keeps the answers (the history); none by default.
    void setAnswerObserver(AnswerObserver* observer)
    {
        m_observers.keeper = observer;
        m_observer = m_observers.empty() ? nullptr : &m_observers;
    }
    // Whoever else follows the answers, told after the keeper; none by default.
    void setAnswerListener(AnswerObserver* listener)
    {
        m_observers.listener = listener;
        m_observer = m_observers.empty() ? nullptr : &m_observers;
    }

signals:
    void changed();
    // Emitted just before the blocking sound, so a window can paint what it shows first.
    void soundStarting();
    // The results log could not be written (the message names the file and the reason), or is
    // written elsewhere than beside the program (said once, naming both files).
    void logFailed(const QString& message);

protected:
    struct Hand {
        Side side = Side::Left;
        QString task;         // Leva / Desna: the finger asked, as text
        qint16 ticks = 0;     // LeftTicks / RightTicks
        qint16 ticksBeforeInterval = 0; // ticks counted before the level changed during this task
        qint16 score = 0;     // LeftScore / RightScore
        qint16 presented = 0; // the random test: tasks drawn so far in this run
        qint16 completed = 0; // the sequential and memory exercises: passes or tasks completed
        bool started = false; // has had a task since the window was created
        bool ended = false;   // has finished its run; its keys wait for the next Start
        HandView view;
        std::unique_ptr<PacingTimer> timer;
    };

    Hand& hand(Side side) { return m_hands[std::size_t(side)]; }
    const Hand& hand(Side side) const { return m_hands[std::size_t(side)]; }
    Hand& otherHand(const Hand& h) { return hand(h.side == Side::Left ? Side::Right : Side::Left); }

    // Whether a correct key of this hand scores now.
    virtual bool mayScore(const Hand& h) const = 0;
    // The hand's step after each of its keys, right or wrong.
    virtual void advance(Hand& h) = 0;
    // Whether the hand's keys are taken at all. A hand that has ended waits for Start.
    virtual bool acceptsKeys(const Hand& h) const { return !h.ended; }
    // The run's log entry, written once both hands have ended.
    virtual void appendRunEntry() = 0;
    // Whether an ended hand says so in its status label; the random test has none.
    virtual bool showsEndStatus() const { return true; }

    // SaberiLRez / SaberiDRez: adds the points still on offer; false when a counter would overflow.
    bool addPoints(Hand& h) { return addPoints(h, h.ticks); }
    // The same for a key charged `ticks` ticks.
    bool addPoints(Hand& h, int ticks);
    // The ticks a key stamped `delayMs` before now is charged: those that were due when it was
    // stamped. A busy program delivers a key, or a tick, late; the pianist played it then.
    int ticksAt(const Hand& h, int delayMs) const;
    // The end of a hand's run: its finger label goes blank, its status says so, its keys wait for
    // the next Start, and the end sound plays; the second hand to end writes the run's entry.
    void endHand(Hand& h);
    // Another timer of the exercise's kind (real, or the tests' manual one).
    std::unique_ptr<PacingTimer> makeTimer() { return m_services.timers(); }
    // A new task or note: its points count down from 5 over a full timer period each.
    void restartPacing(Hand& h);
    // Scores and total of a new run; the displays keep their values until the next answer.
    void clearScores();

    Module1& settings() { return m_services.settings; }
    const Module1& settings() const { return m_services.settings; }
    qint16 sequenceCount(const Hand& h) const;
    qint16 taskCount(const Hand& h) const;

    // The sound of a start and of a hand's end; blocks until it has played.
    void playSound();
    // Log appends; a failure is reported through logFailed and the exercise goes on.
    void appendEntry(const QString& text);
    void appendText(const QString& text);
    void appendTextAndEntry(const QString& line, const QString& entry);
    // A hand's progress line: "left hand " + what + number, then the score as displayed.
    void appendHandLine(const Hand& h, const QString& what, int number);
    // A finished run's entry: the name, the line saying what was done, the total and "points".
    QString summaryText(const QString& whatLine) const;
    // The user's name as its log line: one line, whatever was typed.
    QString nameLine() const;

    void notify() { emit changed(); }
    AnswerObserver* answerObserver() const { return m_observer; }

    // A run has begun and its first tasks are on display: tells the answer observer.
    void reportRunStarted();
    // The exercise's options as a run of the history keeps them.
    virtual RunInfo runInfo() const = 0;
    // What every run has: the exercise, the name, the level and each hand's count.
    RunInfo runInfo(const QString& exercise, qint16 leftCount, qint16 rightCount) const;
    // Whether the hand's keys only step through a pattern on display, unjudged.
    virtual bool memorizing(const Hand&) const { return false; }

private:
    void report(const ResultsLog::Outcome& outcome);
    void reportLogFailure(const QString& reason);

    ExerciseServices m_services;
    std::array<Hand, 2> m_hands;
    qint16 m_total = 0;
    QString m_totalText = QStringLiteral("0");
    AnswerFanOut m_observers;
    AnswerObserver* m_observer = nullptr;
};
