#include "platform/midi/JackEventQueue.h"

#include <QSocketNotifier>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/eventfd.h>
#endif

std::shared_ptr<JackEventQueue> JackEventQueue::make(Deliver deliver, std::size_t capacity)
{
    return std::shared_ptr<JackEventQueue>(new JackEventQueue(std::move(deliver), capacity), [](JackEventQueue* queue) {
        if (queue->m_draining)
            queue->deleteLater();
        else
            delete queue;
    });
}

JackEventQueue::JackEventQueue(Deliver deliver, std::size_t capacity) : m_deliver(std::move(deliver))
{
    // One byte more: a ring of n bytes holds n - 1.
    m_ring = jack_ringbuffer_create(capacity * sizeof(Event) + 1);
#ifdef Q_OS_LINUX
    m_wake = m_wakeWrite = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
#else
    int ends[2];
    if (pipe(ends) == 0) {
        for (int fd : ends) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        m_wake = ends[0];
        m_wakeWrite = ends[1];
    }
#endif
    if (!isValid())
        return;
    // Kept in memory: a page fault on the real-time side would stall it as a lock would.
    jack_ringbuffer_mlock(m_ring);
    m_notifier = new QSocketNotifier(qintptr(m_wake), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &JackEventQueue::drain);
}

JackEventQueue::~JackEventQueue()
{
    delete m_notifier;
    if (m_wakeWrite >= 0 && m_wakeWrite != m_wake)
        close(m_wakeWrite);
    if (m_wake >= 0)
        close(m_wake);
    if (m_ring)
        jack_ringbuffer_free(m_ring);
}

bool JackEventQueue::push(const unsigned char* bytes, std::size_t size, quint32 frame, qint64 microseconds) noexcept
{
    if (!isValid() || size == 0 || size > kMaxBytes)
        return false;
    if (jack_ringbuffer_write_space(m_ring) < sizeof(Event)) {
        m_dropped.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    Event event;
    event.microseconds = microseconds;
    event.frame = frame;
    event.size = quint8(size);
    std::memcpy(event.bytes.data(), bytes, size);
    jack_ringbuffer_write(m_ring, reinterpret_cast<const char*>(&event), sizeof(Event));
    const quint64 one = 1;
    // Non-blocking; a full counter or pipe only means the reader is already due to wake.
    [[maybe_unused]] const auto written = write(m_wakeWrite, &one, sizeof(one));
    return true;
}

void JackEventQueue::drain()
{
    if (!isValid())
        return;
    // Emptied first: a message pushed from here on wakes the loop once more.
    quint64 count = 0;
    while (read(m_wake, &count, sizeof(count)) > 0) {
    }
    m_draining = true;
    Event event;
    while (jack_ringbuffer_read_space(m_ring) >= sizeof(Event)) {
        jack_ringbuffer_read(m_ring, reinterpret_cast<char*>(&event), sizeof(Event));
        m_deliver(event);
    }
    m_draining = false;
}
