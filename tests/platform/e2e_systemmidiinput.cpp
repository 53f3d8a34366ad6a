// The system's MIDI input against a real JACK server of the test's own (no ALSA sequencer on
// the test machines): no server, a source that appears later, messages handed to the UI thread
// in order, the server stopping under an open input, and coming back.
#include "platform/midi/SystemMidiInput.h"
#include "support/JackServer.h"
#include "support/midisend/MidiSender.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

class SystemMidiInputTest : public QObject {
    Q_OBJECT
private slots:
    void withoutAServerNothingIsFoundAndNothingBreaks();
    void followedSourceOpensWhenItAppearsAndDeliversInOrder();
    void stoppedServerIsReportedOnceAndTheSourceComesBack();

private:
    static MidiSource pianoOf(const MidiSender& sender)
    {
        return {QStringLiteral("JACK"), QString::fromStdString(sender.portName())};
    }
};

void SystemMidiInputTest::withoutAServerNothingIsFoundAndNothingBreaks()
{
    JackServer unused; // names a server that is not started
    qputenv("JACK_DEFAULT_SERVER", unused.name().toUtf8());
    SystemMidiInput input;
    QElapsedTimer t;
    t.start();
    const MidiListing listing = input.listSources();
    QVERIFY(!listing.systems.contains(QStringLiteral("JACK")));
    QVERIFY(listing.sources.isEmpty());
    input.follow({QStringLiteral("JACK"), QStringLiteral("velmora-piano:keys")});
    QVERIFY(!input.isOpen());
    QTest::qWait(1200); // a watch or two
    QVERIFY(!input.isOpen());
    input.follow({});
    QVERIFY2(t.elapsed() < 3000, "looking for a missing server took long");
}

void SystemMidiInputTest::followedSourceOpensWhenItAppearsAndDeliversInOrder()
{
    JackServer server;
    QString error;
    QVERIFY2(server.start(error), qPrintable(error));
    SystemMidiInput input;
    const MidiSource piano{QStringLiteral("JACK"), QStringLiteral("velmora-test-piano:keys")};
    QSignalSpy opened(&input, &MidiInput::opened);
    input.follow(piano); // not there yet: switched on later
    QVERIFY(!input.isOpen());

    MidiSender sender;
    std::string why;
    QVERIFY2(sender.open("velmora-test-piano", "keys", why), why.c_str());
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 5000);
    QCOMPARE(opened.first().first().value<MidiSource>(), piano);
    QVERIFY(input.isOpen());
    QVERIFY(sender.waitConnected(2000));
    const MidiListing listing = input.listSources();
    QVERIFY(listing.systems.contains(QStringLiteral("JACK")));
    QVERIFY(listing.sources.contains(piano));

    QList<QByteArray> received;
    QList<bool> onThisThread;
    connect(&input, &MidiInput::message, this, [&](const QByteArray& bytes) {
        received.append(bytes);
        onThisThread.append(QThread::currentThread() == thread());
    });
    // Three keys in one period, then a note-off: all of them, in order, whole.
    QVERIFY(sender.noteOn(60, 10));
    QVERIFY(sender.noteOn(64, 20));
    QVERIFY(sender.noteOn(67, 30));
    QVERIFY(sender.noteOff(60));
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 4, 3000);
    QCOMPARE(received, (QList<QByteArray>{QByteArray("\x90\x3c\x0a", 3), QByteArray("\x90\x40\x14", 3),
                                          QByteArray("\x90\x43\x1e", 3), QByteArray("\x80\x3c\x00", 3)}));
    QVERIFY(!onThisThread.contains(false));

    // Unplugged: the port goes, the server stays.
    QSignalSpy lost(&input, &MidiInput::lost);
    sender.close();
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 3000);
    QVERIFY(!input.isOpen());
}

void SystemMidiInputTest::stoppedServerIsReportedOnceAndTheSourceComesBack()
{
    JackServer server;
    QString error;
    QVERIFY2(server.start(error), qPrintable(error));
    auto sender = std::make_unique<MidiSender>();
    std::string why;
    QVERIFY2(sender->open("velmora-test-piano", "keys", why), why.c_str());
    SystemMidiInput input;
    QSignalSpy lost(&input, &MidiInput::lost);
    QSignalSpy opened(&input, &MidiInput::opened);
    input.follow(pianoOf(*sender));
    QVERIFY(input.isOpen());

    server.stop();
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 3000);
    QVERIFY(!input.isOpen());
    QTest::qWait(2500); // the watch keeps looking: still one report
    QCOMPARE(lost.size(), 1);

    sender.reset();
    QVERIFY2(server.start(error), qPrintable(error));
    sender = std::make_unique<MidiSender>();
    QVERIFY2(sender->open("velmora-test-piano", "keys", why), why.c_str());
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 2, 5000);
    QVERIFY(sender->waitConnected(2000));
    QList<QByteArray> received;
    connect(&input, &MidiInput::message, this, [&](const QByteArray& bytes) { received.append(bytes); });
    QVERIFY(sender->noteOn(62, 99));
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 3000);
    QCOMPARE(lost.size(), 1);
}

QTEST_GUILESS_MAIN(SystemMidiInputTest)
#include "e2e_systemmidiinput.moc"
