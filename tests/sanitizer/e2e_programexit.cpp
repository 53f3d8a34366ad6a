// The whole program, from its start through the three exercise windows to the close of its
// window: it must then end by itself, with status 0. In the sanitizer build this is where a leak,
// a use after free or undefined behaviour anywhere in the program's teardown shows, since those
// make the status non-zero; their report, from the program's error output, is printed here.
#include "XKeys.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xlib.h>

namespace {

QByteArray run(const QString& program, const QStringList& args, int timeoutMs = 20000)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

// What a window manager sends when the user clicks the close box.
void sendClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

class ProgramExitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void closingTheWindowEndsTheProgramCleanly();

private:
    // The program's one visible main window; empty while there is none.
    QString visibleWindow(qint64 pid) const;
    // Waits until the window has handled every event sent so far (a playing sound delays it).
    bool settle(const QString& window);
    void menu(const char* menuKey, const char* itemKey);

    std::unique_ptr<XKeys> m_keys;
};

void ProgramExitTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
             "DISPLAY is not set: run the tests through scripts/test.sh, which starts an X server");
    m_keys = std::make_unique<XKeys>();
    QVERIFY2(m_keys->isOpen(), "cannot open the X display with XTest");
    QVERIFY2(!run(QStringLiteral("xdotool"), {"version"}).isEmpty(), "xdotool is missing");
}

QString ProgramExitTest::visibleWindow(qint64 pid) const
{
    const QByteArray found = run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(pid),
                                                             "--name", "^Velmora$"});
    return QString::fromLatin1(found.trimmed().split('\n').value(0));
}

bool ProgramExitTest::settle(const QString& window)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        if (m_keys->ping(window.toULong(), 2000))
            return true;
    }
    return false;
}

void ProgramExitTest::menu(const char* menuKey, const char* itemKey)
{
    QVERIFY(m_keys->press("Alt_L"));
    QVERIFY(m_keys->tap(menuKey));
    QVERIFY(m_keys->release("Alt_L"));
    XKeys::sleepMs(100);
    QVERIFY(m_keys->tap(itemKey));
}

void ProgramExitTest::closingTheWindowEndsTheProgramCleanly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir build(TestPaths::programDir());
    for (const QString& name : build.entryList({"velmora", "*.wav", "*.WAV", "*.mdb", "*.hlp", "*.svg"}, QDir::Files))
        QVERIFY(QFile::copy(build.filePath(name), dir.filePath(name)));
    QFile::setPermissions(dir.filePath("velmora"), QFile::permissions(build.filePath("velmora")));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data"))); // its history of answers
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    // To a file: a pipe nobody reads while keys are sent could fill up and stop the program.
    const QString errorFile = dir.filePath(QStringLiteral("errors.txt"));
    program.setStandardErrorFile(errorFile);
    program.start(dir.filePath(QStringLiteral("velmora")), {});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    const auto stop = qScopeGuard([&] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });

    const char* const answers[] = {"space", "v", "c", "x", "z", "Next", "KP_Divide", "KP_Multiply", "KP_Subtract"};
    // The random test, then the sequential and memory windows, each with a run begun.
    const char* const switches[] = {nullptr, "q", "m"};
    QString window;
    for (const char* item : switches) {
        if (item)
            menu("t", item);
        QElapsedTimer shown;
        shown.start();
        QString next;
        while ((next = visibleWindow(program.processId())).isEmpty() || (item && next == window)) {
            QVERIFY2(shown.elapsed() < 30000, "the exercise window did not appear");
            XKeys::sleepMs(100);
        }
        window = next;
        run(QStringLiteral("xdotool"), {"windowactivate", "--sync", window}, 5000);
        QVERIFY(settle(window));
        QVERIFY(m_keys->tap("Delete")); // Start
        QVERIFY(settle(window));
        for (const char* key : answers)
            QVERIFY(m_keys->tap(key));
        QVERIFY(settle(window));
    }

    sendClose(m_keys->display(), window.toULong());
    const bool ended = program.waitForFinished(60000);
    QFile errorOutput(errorFile);
    const QByteArray errors = errorOutput.open(QIODevice::ReadOnly) ? errorOutput.readAll() : QByteArray();
    QVERIFY2(ended, "the program did not end after its window was closed");
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             qPrintable(QStringLiteral("exit status %1, code %2; error output:\n%3")
                            .arg(program.exitStatus())
                            .arg(program.exitCode())
                            .arg(QString::fromLocal8Bit(errors))));
}

QTEST_GUILESS_MAIN(ProgramExitTest)
#include "e2e_programexit.moc"
