#pragma once

#include <QString>

#include <atomic>
#include <memory>
#include <thread>

// A metronome in one sound stream: a thread writes the stream continuously (silence, and each
// click's samples at its computed frame), so every click sits exactly on the stream's own clock,
// however busy the program is; the server paces the writes. Where the stream's first frame met
// the speaker is estimated from the server's latency, which places each click on the monotonic
// clock too. PulseAudio (and PipeWire's PulseAudio server) on Linux; elsewhere start() says no.
class ClickStream {
public:
    struct Plan {
        int rate = 48000;
        qint64 firstClickFrame = 0;  // from the stream's first frame
        qint64 beatFrames = 24000;
        int accentEvery = 4;  // the first click of each bar is higher
    };

    ClickStream();
    ~ClickStream();
    ClickStream(const ClickStream&) = delete;
    ClickStream& operator=(const ClickStream&) = delete;

    // Opens the stream and starts clicking; false and error() when there is no sound server.
    bool start(const Plan& plan);
    void stop();
    bool isRunning() const { return m_thread.joinable(); }
    QString error() const { return m_error; }

    // The frame click k (from 0) starts at in the stream.
    qint64 clickFrame(int k) const { return m_plan.firstClickFrame + qint64(k) * m_plan.beatFrames; }
    // When the stream's first frame was heard, in microseconds of the monotonic clock; 0 until
    // the server has said how far behind the writes its output is.
    qint64 streamStartUs() const { return m_streamStartUs.load(); }
    qint64 clickTimeUs(int k) const;
    qint64 framesWritten() const { return m_written.load(); }

    // The samples of one click (mono float), as written into the stream.
    static std::vector<float> clickSamples(int rate, bool accent);

private:
    void run();

    struct Connection;
    std::unique_ptr<Connection> m_connection;
    Plan m_plan;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_written{0};
    std::atomic<qint64> m_streamStartUs{0};
    QString m_error;
};
