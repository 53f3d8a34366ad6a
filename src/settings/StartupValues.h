#pragma once

class ProgramFiles;
struct Module1;

// The values each exercise window's load gives the shared settings. Nothing is persisted: every
// run of the program starts from these.

// The random test window's load, at the program's start: 20 tasks a hand, all five fingers, and the
// sound file of the program directory.
void loadRandomTestSettings(Module1& settings, const ProgramFiles& files);
// The sequential window's load, on the first switch to it: 8 passes a hand.
void loadSequentialSettings(Module1& settings);
// The memory window's load, on the first switch to it: the sound file again, 8 tasks a hand.
void loadMemoryTestSettings(Module1& settings, const ProgramFiles& files);
