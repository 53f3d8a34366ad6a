#pragma once

#include <QString>

#include <memory>

// The end-of-exercise sound. play() returns only when the sound has ended; when the file is
// missing or cannot be played, or no sound server is there, it rings the system's beep instead.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

// The platform's player: PulseAudio with libsndfile on Linux, the synchronous wave player on Windows.
std::unique_ptr<SoundPlayer> createSystemSoundPlayer();
