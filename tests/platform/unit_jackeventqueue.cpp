// Messages from JACK's real-time thread to the UI thread: in order, on the receiving thread, none
// longer than a channel message, a full ring counted rather than blocking, and a queue let go of
// while it delivers freed safely.
#include "platform/midi/JackEventQueue.h"

#include <QPointer>
#include <QThread>
#include <QtTest>

#include <thread>
#include <vector>

class JackEventQueueTest : public QObject {
    Q_OBJECT
private slots:
    void deliversInOrderOnTheReceivingThread();
    void refusesWhatIsNotAChannelMessage();
    void aFullRingDropsAndCountsInsteadOfWaiting();
    void aQueueLetGoOfWhileDeliveringIsFreedAfterwards();
};

void JackEventQueueTest::deliversInOrderOnTheReceivingThread()
{
    std::vector<JackEventQueue::Event> got;
    std::vector<QThread*> threads;
    auto queue = JackEventQueue::make([&](const JackEventQueue::Event& e) {
        got.push_back(e);
        threads.push_back(QThread::currentThread());
    });
    QVERIFY(queue->isValid());
    constexpr int kNotes = 500;
    // Another thread pushes, as JACK's does, in bursts the receiver drains between.
    std::thread producer([&] {
        for (int i = 0; i < kNotes; ++i) {
            const unsigned char note[3] = {0x90, static_cast<unsigned char>(i % 128), static_cast<unsigned char>(1 + i % 127)};
            while (!queue->push(note, 3, quint32(i * 256), qint64(i) * 5333))
                std::this_thread::yield();
            if (i % 50 == 49)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), std::size_t(kNotes), 10000);
    producer.join();
    for (int i = 0; i < kNotes; ++i) {
        const JackEventQueue::Event& e = got[std::size_t(i)];
        QCOMPARE(e.size, quint8(3));
        QCOMPARE(e.bytes[1], quint8(i % 128));
        QCOMPARE(e.bytes[2], quint8(1 + i % 127));
        QCOMPARE(e.frame, quint32(i * 256));
        QCOMPARE(e.microseconds, qint64(i) * 5333);
        QCOMPARE(threads[std::size_t(i)], QThread::currentThread());
    }
}

void JackEventQueueTest::refusesWhatIsNotAChannelMessage()
{
    std::vector<JackEventQueue::Event> got;
    auto queue = JackEventQueue::make([&](const JackEventQueue::Event& e) { got.push_back(e); });
    const unsigned char sysex[6] = {0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7};
    const unsigned char clock[1] = {0xf8};
    QVERIFY(!queue->push(sysex, sizeof sysex, 0, 0));
    QVERIFY(!queue->push(sysex, 0, 0, 0));
    QVERIFY(queue->push(clock, 1, 7, 70));
    queue->drain();
    QCOMPARE(got.size(), std::size_t(1));
    QCOMPARE(got[0].size, quint8(1));
    QCOMPARE(got[0].bytes[0], quint8(0xf8));
    QCOMPARE(queue->dropped(), 0); // refused is not dropped: nothing was lost that was wanted
}

void JackEventQueueTest::aFullRingDropsAndCountsInsteadOfWaiting()
{
    std::vector<int> got;
    auto queue = JackEventQueue::make([&](const JackEventQueue::Event& e) { got.push_back(e.bytes[1]); }, 4);
    const int pushed = 40;
    int accepted = 0;
    for (int i = 0; i < pushed; ++i) {
        const unsigned char note[3] = {0x90, static_cast<unsigned char>(i), 64};
        accepted += queue->push(note, 3, 0, 0) ? 1 : 0;
    }
    QVERIFY(accepted >= 4);
    QCOMPARE(queue->dropped(), pushed - accepted);
    queue->drain();
    // The first ones are kept, in order; the ring takes more once drained.
    QCOMPARE(int(got.size()), accepted);
    for (int i = 0; i < accepted; ++i)
        QCOMPARE(got[std::size_t(i)], i);
    const unsigned char again[3] = {0x80, 100, 0};
    QVERIFY(queue->push(again, 3, 0, 0));
}

void JackEventQueueTest::aQueueLetGoOfWhileDeliveringIsFreedAfterwards()
{
    std::shared_ptr<JackEventQueue> queue;
    int delivered = 0;
    queue = JackEventQueue::make([&](const JackEventQueue::Event&) {
        ++delivered;
        queue.reset(); // as when the source is closed from a message's handler
    });
    QPointer<JackEventQueue> watched(queue.get());
    const unsigned char note[3] = {0x90, 60, 64};
    QVERIFY(queue->push(note, 3, 0, 0));
    QVERIFY(queue->push(note, 3, 1, 1));
    // Woken by the event loop, as in the program.
    QTRY_VERIFY(delivered >= 1);
    QTRY_VERIFY(watched.isNull());
    QCOMPARE(delivered, 2); // the rest of that drain still reaches the receiver, which ignores it
}

QTEST_MAIN(JackEventQueueTest)
#include "unit_jackeventqueue.moc"
