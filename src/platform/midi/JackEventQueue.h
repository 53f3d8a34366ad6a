#pragma once

#include <QObject>

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

#include <jack/ringbuffer.h>

class QSocketNotifier;

// Messages from JACK's real-time thread to the thread that made the queue. The real-time side
// neither allocates nor takes a lock (either can stall the whole JACK graph, the pianist's synth
// included): it copies each message into a lock-free ring of fixed records and wakes the receiving
// thread's event loop through an eventfd.
class JackEventQueue final : public QObject {
    Q_OBJECT
public:
    // The channel messages the program reads are three bytes at most; longer ones (system
    // exclusive) are not queued.
    static constexpr std::size_t kMaxBytes = 3;
    struct Event {
        qint64 microseconds = 0;
        quint32 frame = 0;
        quint8 size = 0;
        std::array<quint8, kMaxBytes> bytes{};
    };
    using Deliver = std::function<void(const Event&)>;

    // `deliver` is called on this thread, in the order the messages came. The queue is shared
    // with the JACK port's handler, so it lives as long as a port that may still call push(); one
    // let go of while it is delivering is deleted once it is done.
    static std::shared_ptr<JackEventQueue> make(Deliver deliver, std::size_t capacity = 1024);
    ~JackEventQueue() override;
    JackEventQueue(const JackEventQueue&) = delete;
    JackEventQueue& operator=(const JackEventQueue&) = delete;

    // False when the ring or the wake-up could not be made (nothing is queued then).
    bool isValid() const { return m_ring && m_wake >= 0 && m_wakeWrite >= 0; }

    // JACK's real-time thread: one producer only. False when the message is too long or the ring
    // is full (the receiving thread has not run for capacity messages); the message is dropped.
    bool push(const unsigned char* bytes, std::size_t size, quint32 frame, qint64 microseconds) noexcept;
    // Messages dropped because the ring was full, since the queue was made.
    int dropped() const { return m_dropped.load(); }

    // Hands on everything queued so far (the event loop does this when woken).
    void drain();

private:
    JackEventQueue(Deliver deliver, std::size_t capacity);

    Deliver m_deliver;
    jack_ringbuffer_t* m_ring = nullptr;
    int m_wake = -1;      // read end (an eventfd is both ends)
    int m_wakeWrite = -1; // write end
    bool m_draining = false;
    QSocketNotifier* m_notifier = nullptr;
    std::atomic<int> m_dropped{0};
};
