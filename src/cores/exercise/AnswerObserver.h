#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

enum class Side;

// What a run was: the exercise, its options and whose it is. Fields an exercise does not use
// stay empty.
struct RunInfo {
    QString exercise;   // its id in the exercise table
    QString name;       // the pianist: the last name confirmed in User > New, as one line
    int levelMs = 0;    // the pacing interval
    int leftCount = 0;  // tasks, sequences or memory tasks of each hand
    int rightCount = 0;
    QString leftFingers;  // the random test's finger combination, "2,3,4"
    QString rightFingers;
    std::optional<int> hanon;         // the sequential exercise, 1..20
    std::optional<int> notesPerTask;  // the memory test's notes per task
};

// One key a hand accepted.
struct Answer {
    Side side{};
    std::optional<int> asked;    // the finger on display; none when the task is no finger ("0", text)
    std::optional<int> released; // the finger whose key was released; none for a key of no finger
    int ticks = 0;               // pacing ticks elapsed on the task
    int points = 0;              // points this key earned
    // The memory test shows its pattern first; keys then only step through it and are not judged.
    bool memorize = false;
    std::optional<int> velocity; // a key's force, where the input device reports one
    // How long before the core handled it the input device stamped the key: a busy program
    // handles a key late, but the pianist played it then.
    int delayMs = 0;
};

// A task played with some fingers holding their keys down: which held, and every release of a
// held key while the task was on (a lift), with its time from the moment all held keys were down.
struct HeldTask {
    struct Lift {
        int finger = 0;
        int ms = 0;
    };
    Side side{};
    QList<int> held; // ascending
    QList<Lift> lifts;
};

// Told of every run and answer of an exercise core, on the core's thread, in order.
class AnswerObserver {
public:
    virtual ~AnswerObserver() = default;
    virtual void runStarted(const RunInfo& run) = 0;
    // A hand's new task is on display (after Start, and after each of its answers).
    virtual void taskShown(Side side) = 0;
    // A task that waits for the hand to take its position went live delayMs before this call: its
    // answer is timed from then. Those who do not care take it as shown now.
    virtual void taskLive(Side side, int delayMs)
    {
        (void)delayMs;
        taskShown(side);
    }
    virtual void answered(const Answer& answer) = 0;
    // Exercises with held keys tell this just before the answer it belongs to.
    virtual void heldTask(const HeldTask&) {}
    // Both hands have ended; total is the run's total score.
    virtual void runEnded(int total) = 0;
};

// The history first, then whoever else follows the answers (a plan of practice): both in order.
class AnswerFanOut final : public AnswerObserver {
public:
    AnswerObserver* keeper = nullptr;
    AnswerObserver* listener = nullptr;
    bool empty() const { return !keeper && !listener; }
    void runStarted(const RunInfo& run) override { each([&](AnswerObserver& o) { o.runStarted(run); }); }
    void taskShown(Side side) override { each([&](AnswerObserver& o) { o.taskShown(side); }); }
    void taskLive(Side side, int delayMs) override { each([&](AnswerObserver& o) { o.taskLive(side, delayMs); }); }
    void answered(const Answer& answer) override { each([&](AnswerObserver& o) { o.answered(answer); }); }
    void heldTask(const HeldTask& task) override { each([&](AnswerObserver& o) { o.heldTask(task); }); }
    void runEnded(int total) override { each([&](AnswerObserver& o) { o.runEnded(total); }); }

private:
    template <typename F>
    void each(F f)
    {
        if (keeper)
            f(*keeper);
        if (listener)
            f(*listener);
    }
};
