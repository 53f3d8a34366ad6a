// A key's time is the window system's stamp, not the moment a busy program handles it.
#include "kit/KeyFilter.h"
#include "platform/MonotonicClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QtTest>

class KeyFilterTest : public QObject {
    Q_OBJECT
private slots:
    void eventStampsLandOnTheMonotonicClock_data();
    void eventStampsLandOnTheMonotonicClock();
    void answerCarriesHowLongAgoTheKeyWasReleased();
};

using Arrival = QPair<quint64, qint64>; // the event's stamp, the monotonic time it arrived

void KeyFilterTest::eventStampsLandOnTheMonotonicClock_data()
{
    QTest::addColumn<QList<Arrival>>("arrivals");
    QTest::addColumn<QList<qint64>>("expected");
    // The server's clock runs 5000 ms behind; deliveries take 1 to 400 ms.
    QTest::newRow("first event: taken as it comes") << QList<Arrival>{{1000, 6001}} << QList<qint64>{6001};
    QTest::newRow("a late one keeps its own time")
        << QList<Arrival>{{1000, 6001}, {1100, 6500}} << QList<qint64>{6001, 6101};
    QTest::newRow("a quicker delivery sharpens the offset")
        << QList<Arrival>{{1000, 6300}, {1100, 6101}, {1200, 6700}} << QList<qint64>{6300, 6101, 6201};
    QTest::newRow("no stamp: now") << QList<Arrival>{{1000, 6001}, {0, 7000}} << QList<qint64>{6001, 7000};
    // The X clock wraps after 49 days; a stamp far from the offset starts it again.
    QTest::newRow("a clock jump starts afresh")
        << QList<Arrival>{{4294967000ULL, 10000}, {200, 10600}, {300, 10700}} << QList<qint64>{10000, 10600, 10700};
}

void KeyFilterTest::eventStampsLandOnTheMonotonicClock()
{
    QFETCH(QList<Arrival>, arrivals);
    QFETCH(QList<qint64>, expected);
    EventClock clock;
    QList<qint64> mapped;
    for (const Arrival& a : arrivals)
        mapped << clock.toMonotonic(a.first, a.second);
    QCOMPARE(mapped, expected);
}

void KeyFilterTest::answerCarriesHowLongAgoTheKeyWasReleased()
{
    QMainWindow window;
    QList<int> delays;
    QList<int> fingers;
    new KeyFilter(&window, [&](Finger key, int delayMs) {
        fingers << key.number;
        delays << delayMs;
    });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const auto send = [&](QEvent::Type type, quint64 stamp) {
        // The key X reports for the left little finger (scan code 52).
        QKeyEvent event(type, Qt::Key_Z, Qt::NoModifier, 52, 0x7a, 0, QStringLiteral("z"));
        event.setTimestamp(stamp);
        QApplication::sendEvent(&window, &event);
    };
    // The press arrives at once and sets the clocks' offset; the release, stamped 50 ms after it,
    // reaches a program that was busy for 250 ms.
    QElapsedTimer busy;
    const quint64 pressed = 777000;
    send(QEvent::KeyPress, pressed);
    busy.start();
    while (busy.elapsed() < 300) {
    }
    send(QEvent::KeyRelease, pressed + 50);
    QTRY_COMPARE(fingers.size(), 1);
    QCOMPARE(fingers[0], 5);
    QVERIFY2(delays[0] >= 245 && delays[0] <= 270, qPrintable(QString::number(delays[0])));
}

QTEST_MAIN(KeyFilterTest)
#include "widget_keyfilter.moc"
