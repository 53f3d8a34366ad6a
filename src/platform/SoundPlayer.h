#pragma once

#include <QString>

#include <functional>
#include <memory>

// The end-of-exercise sound. play() returns only when the sound has ended; when the file is
// missing or cannot be played, or no sound server is there, it rings the system's beep instead.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

// The platform's player: PulseAudio with libsndfile on Linux, the synchronous wave player on Windows.
// `beep` is the fallback; the program passes QApplication::beep, which this Qt Core library cannot
// reach. Without one, a terminal bell (Linux) or the default message beep (Windows) is used.
std::unique_ptr<SoundPlayer> createSystemSoundPlayer(std::function<void()> beep = {});
