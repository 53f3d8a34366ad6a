#pragma once

#include <QString>
#include <QtGlobal>

// The settings every window reads and every dialog writes. One instance lives in main()
// and is handed by reference to whoever needs it; nothing here is persisted but Pianist (see
// PianistSetting.h), which the app layer reads at start and writes when a name is confirmed.
struct Module1 {
    QString SoundFile;
    // The results log's name: empty at every start, "Anonymous" for an empty box.
    QString UserName;
    // Whose practice the history keeps: the last name confirmed in User > New, as one line, kept
    // between runs of the program; empty for practice without a name (an empty box confirmed).
    QString Pianist;
    qint16 LeftTaskCount = 0;
    qint16 RightTaskCount = 0;
    qint16 LeftSequenceCount = 0;
    qint16 RightSequenceCount = 0;
    QString LeftFingerSpan;
    QString LeftFirstFinger;
    QString RightFingerSpan;
    QString RightFirstFinger;
    qint16 ExerciseIndex = 0;
    qint16 LeftMemoryPattern = 0;
    qint16 RightMemoryPattern = 0;
};
