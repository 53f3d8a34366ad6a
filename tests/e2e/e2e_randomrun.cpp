// The real program, copied with its data into a fresh directory, under an X server with a window
// manager, answered with real key events (XTest) and driven through its menus and dialogs with the
// keyboard and the mouse as a user would. The results log it writes is the verdict.
#include "XKeys.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

const QString kLogName = QStringLiteral("Results Log.TXT");

// The answer keys by finger (index 1..5), as keysym names.
const QStringList kLeftKeys{{}, "space", "v", "c", "x", "z"};
const QStringList kRightKeys{{}, "Next", "Num_Lock", "KP_Divide", "KP_Multiply", "KP_Subtract"};

struct Run {
    QByteArray output;
    bool ok = false;
};

Run runTool(const QString& program, const QStringList& args, int timeoutMs = 10000)
{
    QProcess p;
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.output = p.readAllStandardOutput();
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return r;
}

Run xdotool(const QStringList& args, int timeoutMs = 10000)
{
    return runTool(QStringLiteral("xdotool"), args, timeoutMs);
}

// A grab of part of a window, to see whether what it shows has changed.
struct Shot {
    QByteArray pixels;
    bool valid() const { return !pixels.isEmpty(); }
};

Shot grab(Display* display, Window window, const QRect& area)
{
    Shot shot;
    XImage* image = XGetImage(display, window, area.x(), area.y(), unsigned(area.width()), unsigned(area.height()),
                              AllPlanes, ZPixmap);
    if (!image)
        return shot;
    shot.pixels = QByteArray(image->data, image->bytes_per_line * image->height);
    XDestroyImage(image);
    return shot;
}

int differingPixels(const Shot& a, const Shot& b)
{
    if (a.pixels.size() != b.pixels.size())
        return -1;
    int count = 0;
    const auto* p = reinterpret_cast<const quint32*>(a.pixels.constData());
    const auto* q = reinterpret_cast<const quint32*>(b.pixels.constData());
    for (qsizetype i = 0; i < a.pixels.size() / 4; ++i)
        count += (p[i] & 0xffffff) != (q[i] & 0xffffff);
    return count;
}

// The program in a directory of its own, with its window found and focused.
class Program {
public:
    bool start(QString& error)
    {
        if (!m_dir.isValid()) {
            error = QStringLiteral("no temporary directory");
            return false;
        }
        // The executable and every data file it reads from its directory.
        const QDir build(QStringLiteral(VELMORA_PROGRAM_DIR));
        const QStringList files = build.entryList({"velmora", "*.wav", "*.mdb", "*.hlp"}, QDir::Files);
        for (const QString& name : files) {
            if (!QFile::copy(build.filePath(name), m_dir.filePath(name))) {
                error = QStringLiteral("cannot copy ") + name;
                return false;
            }
        }
        QFile::setPermissions(m_dir.filePath("velmora"), QFile::permissions(build.filePath("velmora")));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the real platform, as users have it
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(QDir::tempPath()); // the program must find its files itself
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(m_dir.filePath(QStringLiteral("velmora")), {});
        if (!m_process.waitForStarted(10000)) {
            error = QStringLiteral("the program did not start: ") + m_process.errorString();
            return false;
        }
        const Run found = xdotool({"search", "--sync", "--onlyvisible", "--all", "--pid",
                                   QString::number(m_process.processId()), "--name", "^Velmora$"},
                                  20000);
        const QList<QByteArray> ids = found.output.trimmed().split('\n');
        if (!found.ok || ids.value(0).isEmpty()) {
            error = QStringLiteral("no window of the program appeared");
            return false;
        }
        m_windowId = QString::fromLatin1(ids.first());
        if (!focus()) {
            error = QStringLiteral("the program's window did not get the focus");
            return false;
        }
        return true;
    }

    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }

    bool focus()
    {
        if (!xdotool({"windowactivate", "--sync", m_windowId}, 5000).ok)
            xdotool({"windowfocus", "--sync", m_windowId}, 5000);
        return xdotool({"getactivewindow"}).output.trimmed() == m_windowId.toLatin1();
    }

    Window window() const { return Window(m_windowId.toULongLong()); }
    QString windowId() const { return m_windowId; }
    bool running() const { return m_process.state() == QProcess::Running; }
    QString logPath() const { return m_dir.filePath(kLogName); }
    QByteArray log() const
    {
        QFile f(logPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_windowId;
};

} // namespace

class RandomRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void tenKeysFinishBothHandsWithOneEntry();
    void heldKeyAnswersOnce();
    void pairedFingersScoreExactly_data();
    void pairedFingersScoreExactly();

private:
    // Keys: chords are pressed in order and released in reverse.
    void tap(const QString& key);
    void chord(const QStringList& keys);
    void typeText(const QString& text);
    // A menu command by the keyboard, e.g. ("o", {"n"}) for Options > Number of tasks.
    void menu(const QString& menuKey, const QStringList& itemKeys);
    QString waitForDialog(const QString& caption);
    bool waitForDialogGone(const QString& caption);
    void click(const QString& windowId, int x, int y);

    void setTaskCount(int count);
    void setSlowestLevel();
    void setCombination(bool left, int firstFinger);

    // Del, then waits until the first tasks are on screen (the start sound plays before them).
    bool startRun();
    // Waits until the area shows something new and has stopped changing; the settled picture.
    Shot waitForNewPicture(const QRect& area, const Shot& before, int timeoutMs = 5000);
    Shot waitForSteadyPicture(const QRect& area);
    // Waits until the program has handled every key sent so far, and what they started.
    bool settle();
    bool waitForLogSize(int minimumBytes, int timeoutMs);

    QRect windowArea() const;

    std::unique_ptr<XKeys> m_keys;
    std::unique_ptr<Program> m_program;
    bool m_numLockWasOn = false;
};

void RandomRun::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
             "DISPLAY is not set: run the tests through scripts/test.sh, which starts an X server");
    m_keys = std::make_unique<XKeys>();
    QVERIFY2(m_keys->isOpen(), "cannot open the X display with XTest");
    QVERIFY2(runTool(QStringLiteral("xdotool"), {"version"}).ok, "xdotool is missing");
    m_numLockWasOn = m_keys->numLockOn();
    m_keys->setAutoRepeat(true); // the X default, which users have
}

void RandomRun::cleanupTestCase()
{
    if (m_keys) {
        m_keys->setNumLock(m_numLockWasOn);
        m_keys->setAutoRepeat(true);
    }
}

void RandomRun::init()
{
    m_keys->setNumLock(false);
    m_program = std::make_unique<Program>();
    QString error;
    QVERIFY2(m_program->start(error), qPrintable(error));
}

void RandomRun::cleanup()
{
    m_program.reset();
    m_keys->setNumLock(m_numLockWasOn);
}

void RandomRun::tap(const QString& key)
{
    QVERIFY2(m_keys->tap(key.toStdString(), 5), qPrintable(QStringLiteral("cannot send key ") + key));
    XKeys::sleepMs(5);
}

void RandomRun::chord(const QStringList& keys)
{
    for (const QString& k : keys)
        QVERIFY2(m_keys->press(k.toStdString()), qPrintable(k));
    XKeys::sleepMs(5);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        QVERIFY2(m_keys->release(it->toStdString()), qPrintable(*it));
    XKeys::sleepMs(5);
}

void RandomRun::typeText(const QString& text)
{
    for (const QChar c : text)
        tap(QString(c));
}

void RandomRun::menu(const QString& menuKey, const QStringList& itemKeys)
{
    chord({"Alt_L", menuKey});
    QTest::qWait(200); // the menu opens
    for (const QString& k : itemKeys)
        tap(k);
}

QString RandomRun::waitForDialog(const QString& caption)
{
    const Run found = xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + caption + "$"}, 10000);
    const QString id = QString::fromLatin1(found.output.trimmed().split('\n').value(0));
    if (!id.isEmpty())
        QTest::qWait(150); // mapped; let it paint and take the focus
    return id;
}

bool RandomRun::waitForDialogGone(const QString& caption)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000) {
        if (!xdotool({"search", "--onlyvisible", "--name", "^" + caption + "$"}).ok)
            return true;
        QTest::qWait(50);
    }
    return false;
}

void RandomRun::click(const QString& windowId, int x, int y)
{
    QVERIFY(xdotool({"mousemove", "--sync", "--window", windowId, QString::number(x), QString::number(y)}).ok);
    QVERIFY(xdotool({"click", "1"}).ok);
    QTest::qWait(50);
}

void RandomRun::setTaskCount(int count)
{
    const QString caption = QStringLiteral("Choose number of tasks");
    menu("o", {"n"});
    QVERIFY2(!waitForDialog(caption).isEmpty(), "Options > Number of tasks opened no dialog");
    // OK has the focus; the box is one step back. The box completes a typed number from its
    // list ("3" shows "30"), so the suggestion is deleted after typing.
    chord({"Shift_L", "Tab"});
    chord({"Control_L", "a"});
    typeText(QString::number(count));
    tap("Delete");
    tap("Tab"); // to OK
    tap("space");
    QVERIFY2(waitForDialogGone(caption), "the task count dialog did not close");
    QVERIFY(m_program->focus());
}

void RandomRun::setSlowestLevel()
{
    // Tasks answered within the first pacing period earn all 5 points; the slowest level's 3 s
    // leave room for a busy machine.
    const QString caption = QStringLiteral("Select level for the test");
    // "Level" and "Left hand combinations" share the access key L, so it only selects.
    menu("o", {"l", "Return"});
    const QString dialog = waitForDialog(caption);
    QVERIFY2(!dialog.isEmpty(), "Options > Level opened no dialog");
    click(dialog, 240 / 15 + 8, 120 / 15 + 16); // "Absolute beginner"
    click(dialog, (2160 + 1215 / 2) / 15, (120 + 375 / 2) / 15); // OK
    QVERIFY2(waitForDialogGone(caption), "the level dialog did not close");
    QVERIFY(m_program->focus());
}

void RandomRun::setCombination(bool left, int firstFinger)
{
    // The two-finger runs lie in the dialog's left column, one below the other.
    static const QHash<int, int> topOfRun{{1, 240}, {2, 960}, {3, 1680}, {4, 2400}};
    const QString caption = left ? QStringLiteral("Left hand finger combinations")
                                 : QStringLiteral("Right hand finger combinations");
    // Left hand combinations is the second item with the access key L.
    menu("o", left ? QStringList{"l", "l", "Return"} : QStringList{"r"});
    const QString dialog = waitForDialog(caption);
    QVERIFY2(!dialog.isEmpty(), qPrintable(caption + " did not open"));
    click(dialog, 600 / 15 + 8, topOfRun.value(firstFinger) / 15 + 16);
    click(dialog, (3360 + 1215 / 2) / 15, (2640 + 375 / 2) / 15); // OK
    QVERIFY2(waitForDialogGone(caption), qPrintable(caption + " did not close"));
    QVERIFY(m_program->focus());
}

QRect RandomRun::windowArea() const
{
    XWindowAttributes a{};
    XGetWindowAttributes(m_keys->display(), m_program->window(), &a);
    return QRect(0, 0, a.width, a.height);
}

Shot RandomRun::waitForNewPicture(const QRect& area, const Shot& before, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    Shot previous;
    while (t.elapsed() < timeoutMs) {
        Shot now = grab(m_keys->display(), m_program->window(), area);
        // Changed, and the same as a moment ago: the repaint is complete.
        if (previous.valid() && differingPixels(now, before) > 0 && differingPixels(now, previous) == 0)
            return now;
        previous = now;
        XKeys::sleepMs(15);
    }
    return {};
}

Shot RandomRun::waitForSteadyPicture(const QRect& area)
{
    QElapsedTimer t;
    t.start();
    Shot previous = grab(m_keys->display(), m_program->window(), area);
    while (t.elapsed() < 5000) {
        XKeys::sleepMs(100);
        Shot now = grab(m_keys->display(), m_program->window(), area);
        if (differingPixels(now, previous) == 0)
            return now;
        previous = now;
    }
    return {};
}

bool RandomRun::settle()
{
    // The second ping is handled after whatever the first one's events set in motion.
    return m_keys->ping(m_program->window(), 10000) && m_keys->ping(m_program->window(), 10000);
}

bool RandomRun::startRun()
{
    // Start plays its sound before the first tasks, and the window handles nothing meanwhile:
    // its answer to a ping means the tasks are there; then they are painted.
    tap("Delete");
    return settle() && waitForSteadyPicture(windowArea()).valid();
}

bool RandomRun::waitForLogSize(int minimumBytes, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (m_program->log().size() >= minimumBytes)
            return true;
        QTest::qWait(50);
    }
    return false;
}

namespace {

// One entry: time stamp, user name (none set), the run, its points, an empty line; CR LF each.
const QRegularExpression kEntry(QStringLiteral("\\A(\\d\\d)-(\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d)\\r\\n"
                                               "\\r\\n"
                                               "Random (\\d+) tasks\\r\\n"
                                               "(\\d+)  points\\r\\n"
                                               "\\r\\n"));

struct Entry {
    QDateTime stamp;
    int tasks = -1;
    int points = -1;
    qsizetype length = 0;
};

Entry parseEntry(const QByteArray& log, qsizetype offset = 0)
{
    Entry e;
    const QRegularExpressionMatch m = kEntry.match(QString::fromLatin1(log.mid(offset)));
    if (!m.hasMatch())
        return e;
    const QDate today = QDate::currentDate();
    e.stamp = QDateTime(QDate(today.year(), m.captured(1).toInt(), m.captured(2).toInt()),
                        QTime(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt()));
    e.tasks = m.captured(6).toInt();
    e.points = m.captured(7).toInt();
    e.length = m.capturedLength(0);
    return e;
}

bool stampIsNow(const QDateTime& stamp)
{
    const qint64 off = std::abs(stamp.secsTo(QDateTime::currentDateTime()));
    return stamp.isValid() && (off < 120 || off > 365LL * 86400 - 120); // a run across New Year
}

} // namespace

void RandomRun::tenKeysFinishBothHandsWithOneEntry()
{
    setTaskCount(10);
    QVERIFY(!m_keys->numLockOn());
    QVERIFY2(startRun(), "no tasks appeared after Del");

    // Each hand answers with each of its five keys twice; keypad 3 with Num Lock off is the
    // right thumb's other key. Num Lock is pressed twice, so it is off again for keypad 3.
    const QStringList left{"z", "x", "c", "v", "space", "z", "x", "c", "v", "space"};
    const QStringList right{"KP_Subtract", "KP_Multiply", "KP_Divide", "Num_Lock", "Next",
                            "KP_Subtract", "KP_Multiply", "KP_Divide", "Num_Lock", "KP_3"};
    for (int i = 0; i < 9; ++i) {
        tap(left[i]);
        tap(right[i]);
    }
    // A picture of the run in progress, for people to look at.
    QVERIFY(settle());
    runTool(QStringLiteral("import"), {"-window", "root", QDir::temp().filePath("velmora-random.png")});
    QVERIFY(!m_keys->numLockOn());
    tap(right[9]);

    // The right hand has had its ten tasks, the left nine: no entry yet.
    QVERIFY(settle());
    QTest::qWait(300);
    QVERIFY(m_program->running());
    QVERIFY2(m_program->log().isEmpty(), "an entry was written before the left hand's last task");

    tap(left[9]);
    QVERIFY2(waitForLogSize(1, 10000), "no entry after both hands' last tasks");
    QTest::qWait(300); // the whole entry is one append
    const QByteArray log = m_program->log();

    // Keys after the end answer nothing and write nothing.
    for (const char* k : {"z", "space", "KP_Subtract", "Next"})
        tap(QString::fromLatin1(k));
    QVERIFY(settle());
    QTest::qWait(300);
    QCOMPARE(m_program->log(), log);

    const Entry e = parseEntry(log);
    QVERIFY2(e.length > 0, log.toPercentEncoding(" -:").constData());
    QCOMPARE(e.length, log.size()); // exactly one entry
    QVERIFY2(stampIsNow(e.stamp), qPrintable(e.stamp.toString()));
    QCOMPARE(e.tasks, 10);
    // At most 5 for each of the nine tasks before each hand's last.
    QVERIFY2(e.points >= 0 && e.points <= 2 * 9 * 5, qPrintable(QString::number(e.points)));
}

void RandomRun::heldKeyAnswersOnce()
{
    // X repeats a held key; a player holding a finger down has still answered once.
    setTaskCount(3);
    QVERIFY2(startRun(), "no tasks appeared after Del");
    for (int i = 0; i < 3; ++i)
        tap("Next");
    QVERIFY(m_keys->hold("z", 1500));
    tap("x");
    QVERIFY(settle());
    QTest::qWait(300);
    QVERIFY2(m_program->log().isEmpty(), "the held key answered more than one task");
    tap("c");
    QVERIFY2(waitForLogSize(1, 10000), "the left hand did not end with its third answer");
    QTest::qWait(300);
    const Entry e = parseEntry(m_program->log());
    QCOMPARE(e.length, m_program->log().size());
    QCOMPARE(e.tasks, 3);
}

void RandomRun::pairedFingersScoreExactly_data()
{
    QTest::addColumn<int>("leftFirst");
    QTest::addColumn<int>("rightFirst");
    QTest::addRow("left 4,5 / right 1,2") << 4 << 1;
    QTest::addRow("left 1,2 / right 4,5") << 1 << 4;
    QTest::addRow("left 3,4 / right 2,3") << 3 << 2;
}

void RandomRun::pairedFingersScoreExactly()
{
    // With two fingers a hand's tasks alternate, so once the first is known every answer is.
    // The first is found with two answers by the lower finger's key: exactly one of them scores,
    // and a scoring answer repaints the score labels too, so more of the hand's side changes.
    QFETCH(int, leftFirst);
    QFETCH(int, rightFirst);
    const int tasks = 8;
    setTaskCount(tasks);
    setSlowestLevel();
    setCombination(true, leftFirst);
    setCombination(false, rightFirst);

    const QRect all = windowArea();
    // The left hand's labels and the total lie left of the "right hand :" caption; the right
    // hand's labels right of it.
    const int split = all.width() * 58 / 100;
    const QRect sides[2] = {QRect(0, 0, split, all.height()), QRect(split, 0, all.width() - split, all.height())};
    const QStringList* keys[2] = {&kLeftKeys, &kRightKeys};
    const int first[2] = {leftFirst, rightFirst};

    QVERIFY2(startRun(), "no tasks appeared after Del");
    int changed[2][2] = {};
    for (int probe = 0; probe < 2; ++probe) {
        for (int hand = 0; hand < 2; ++hand) {
            const Shot before = grab(m_keys->display(), m_program->window(), sides[hand]);
            tap(keys[hand]->at(first[hand]));
            const Shot after = waitForNewPicture(sides[hand], before);
            QVERIFY2(after.valid(), "an answer did not change the hand's finger");
            changed[hand][probe] = differingPixels(before, after);
        }
    }
    int expected = 0;
    for (int hand = 0; hand < 2; ++hand) {
        QVERIFY2(changed[hand][0] != changed[hand][1], "neither or both probe answers scored");
        // Task k (from 1) shows the lower finger when k is odd and the first probe scored.
        const bool firstWasLower = changed[hand][0] > changed[hand][1];
        for (int k = 3; k <= tasks; ++k) {
            const bool lower = (k % 2 == 1) == firstWasLower;
            tap(keys[hand]->at(lower ? first[hand] : first[hand] + 1));
        }
        // The probe that scored, and tasks 3 to tasks-1; the last task's answer earns nothing.
        expected += 5 + 5 * (tasks - 3);
    }
    QVERIFY2(waitForLogSize(1, 10000), "no entry after both hands' last tasks");
    QTest::qWait(300);
    const QByteArray log = m_program->log();
    const Entry e = parseEntry(log);
    QVERIFY2(e.length == log.size(), log.toPercentEncoding(" -:").constData());
    QCOMPARE(e.tasks, tasks);
    QCOMPARE(e.points, expected);
}

QTEST_GUILESS_MAIN(RandomRun)
#include "e2e_randomrun.moc"
