#pragma once

#include "cores/exercise/PatternCore.h"

class RandomSource;

// The memory test: each hand is shown a short pattern note by note, then plays it back from
// memory while it is hidden, against its own timer; a new pattern is drawn for every task.
class MemoryCore final : public PatternCore {
    Q_OBJECT
public:
    MemoryCore(ExerciseServices services, RandomSource& random, QObject* parent = nullptr);

    // Opens the pattern tables, five notes per task to begin with.
    bool openDatabase(const QString& databasePath);

    // Both hands begin the memorising of their first task, with the pattern drawn last.
    void Start() override;

    // Notes per task: 3, 4 or 5. Resets nothing; the next notes come from the new table. False
    // (and dataError) when the database cannot give the new table: then nothing changes.
    bool setNotesPerTask(int notes);
    int notesPerTask() const { return m_notes; }
    qint16 PatternCount() const { return m_patternCount; }

    void seqleva() { advance(hand(Side::Left)); }
    void seqdesna() { advance(hand(Side::Right)); }

    qint16 LeftTasksDone() const { return hand(Side::Left).completed; }
    qint16 RightTasksDone() const { return hand(Side::Right).completed; }

    static QString memorizeText();
    static QString repeatText();

private:
    bool acceptsKeys(const Hand& h) const override { return h.started && !h.ended; }
    // Only the playback is judged: while the pattern shows, keys just step through it.
    bool mayScore(const Hand& h) const override { return !h.view.fingerVisible && !h.view.finger.isEmpty(); }
    void advance(Hand& h) override;
    void appendRunEntry() override;
    RunInfo runInfo() const override;
    bool memorizing(const Hand& h) const override { return h.view.fingerVisible; }
    qint16& patternIndex(const Hand& h);
    // Binds the hand to its pattern; an index the table does not have is drawn again within it.
    bool bindPattern(Hand& h);
    void drawPattern(Hand& h);

    RandomSource& m_random;
    int m_notes = 5;
    qint16 m_patternCount = 58;
};
