#pragma once

#include "cores/exercise/PatternCore.h"

// The sequential exercises: each hand plays the chosen exercise's pattern step by step, pass
// after pass, until it has completed its number of passes; its next answer then ends it.
class SequentialCore final : public PatternCore {
    Q_OBJECT
public:
    SequentialCore(ExerciseServices services, QObject* parent = nullptr);

    // Opens the two exercise tables; false (and dataError) when the database fails.
    bool openDatabase(const QString& databasePath);

    // A new run of the exercise chosen now, for both hands.
    void Start() override;

    void seqleva() { advance(hand(Side::Left)); }
    void seqdesna() { advance(hand(Side::Right)); }

    qint16 LeftSequencesDone() const { return hand(Side::Left).completed; }
    qint16 RightSequencesDone() const { return hand(Side::Right).completed; }

private:
    bool acceptsKeys(const Hand& h) const override { return h.started && !h.ended; }
    bool mayScore(const Hand& h) const override { return !h.view.finger.isEmpty(); }
    void advance(Hand& h) override;
    void appendRunEntry() override;
    RunInfo runInfo() const override;
};
