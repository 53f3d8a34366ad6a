#pragma once

#include <QString>
#include <QtGlobal>

struct Module1;

// The three counts a count dialog sets, each for both hands.
enum class CountKind {
    Tasks,       // the random test: LeftTaskCount, RightTaskCount
    Sequences,   // the sequential exercises: LeftSequenceCount, RightSequenceCount
    MemoryTasks, // the memory test: the same two settings as Sequences
};

// The text a new count dialog of this kind shows in its box ("20" or "8").
QString initialCountText(CountKind kind);
// What a window's load copies into the settings: the number of that text.
qint16 initialCount(CountKind kind);
// Both hands' settings of this kind.
void storeCount(CountKind kind, Module1& settings, qint16 count);
