/*
 * Gives the shared Module1 settings each exercise window's starting values. The only value taken
 * from outside is the sound file's path in the program directory.
 */
#include "settings/StartupValues.h"

#include "platform/ProgramFiles.h"
#include "settings/CountKind.h"
#include "settings/Module1.h"
#include "settings/ProgramFileNames.h"

void loadRandomTestSettings(Module1& settings, const ProgramFiles& files)
{
    // The Tasks count comes from the text "20" and goes to both hands.
    storeCount(CountKind::Tasks, settings, initialCount(CountKind::Tasks));
    settings.LeftFingerSpan = QStringLiteral("5");
    settings.LeftFirstFinger = QStringLiteral("1");
    settings.RightFingerSpan = QStringLiteral("5");
    settings.RightFirstFinger = QStringLiteral("1");
    settings.SoundFile = files.path(soundFileName());
}

void loadSequentialSettings(Module1& settings)
{
    storeCount(CountKind::Sequences, settings, initialCount(CountKind::Sequences));
}

void loadMemoryTestSettings(Module1& settings, const ProgramFiles& files)
{
    // MemoryTasks takes storeCount's else branch, so this writes LeftSequenceCount and
    // RightSequenceCount, the same two settings the sequential load sets, with 8 each.
    settings.SoundFile = files.path(soundFileName());
    // The memory window sets the counts its count dialog shows.
    storeCount(CountKind::MemoryTasks, settings, initialCount(CountKind::MemoryTasks));
}
