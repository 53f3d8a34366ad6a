#pragma once

#include <QString>
#include <QtGlobal>

// The settings every window reads and every dialog writes. One instance lives in main()
// and is handed by reference to whoever needs it; nothing here is persisted.
struct Module1 {
    QString SoundFile;
    QString UserName;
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
