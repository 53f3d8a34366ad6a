#include "support/E2eProgram.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <grp.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace e2e {

namespace {
// nobody, as OrdinaryUser.h has it.
constexpr uid_t kOrdinaryUser = 65534;
} // namespace

Run runTool(const QString& program, const QStringList& args, int timeoutMs, bool errorsToo)
{
    QProcess p;
    if (errorsToo)
        p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.output = p.readAllStandardOutput();
        return r;
    }
    r.output = p.readAllStandardOutput();
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return r;
}

Run xdotool(const QStringList& args, int timeoutMs)
{
    return runTool(QStringLiteral("xdotool"), args, timeoutMs);
}

DesktopFiles checkDesktopFiles(const QString& shareDir)
{
    DesktopFiles files;
    const QDir share(shareDir);
    const QString desktop = share.filePath(QStringLiteral("applications/") + kAppId + QStringLiteral(".desktop"));
    const Run desktopCheck = runTool(QStringLiteral("desktop-file-validate"), {desktop}, 60000, true);
    if (!desktopCheck.ok || !desktopCheck.output.trimmed().isEmpty())
        files.problems += QStringLiteral("desktop-file-validate: ") + QString::fromUtf8(desktopCheck.output);
    const Run metaCheck = runTool(QStringLiteral("appstreamcli"),
                                  {"validate", "--no-net", share.filePath(QStringLiteral("metainfo/") + kAppId + QStringLiteral(".metainfo.xml"))},
                                  60000, true);
    if (!metaCheck.ok)
        files.problems += QStringLiteral("appstreamcli: ") + QString::fromUtf8(metaCheck.output);
    QSettings entry(desktop, QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    files.exec = entry.value(QStringLiteral("Exec")).toString();
    files.icon = entry.value(QStringLiteral("Icon")).toString();
    return files;
}

QString findWindow(qint64 pid, const QString& title, int timeoutMs)
{
    const Run found = xdotool({"search", "--sync", "--onlyvisible", "--all", "--pid", QString::number(pid), "--name",
                               QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')},
                              timeoutMs);
    return found.ok ? QString::fromLatin1(found.output.trimmed().split('\n').value(0)) : QString();
}

namespace {
bool grabFailed = false;
int noteGrabFailure(Display*, XErrorEvent*)
{
    grabFailed = true;
    return 0;
}
} // namespace

Shot grab(Display* display, unsigned long window, const QRect& area)
{
    Shot shot;
    // A window not on screen (minimised, or not yet back at its size) cannot be grabbed; Xlib's
    // own handler would end the test there.
    XSync(display, False);
    grabFailed = false;
    const auto previous = XSetErrorHandler(&noteGrabFailure);
    XImage* image = XGetImage(display, Window(window), area.x(), area.y(), unsigned(area.width()),
                              unsigned(area.height()), AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!image || grabFailed) {
        if (image)
            XDestroyImage(image);
        return shot;
    }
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

OtherWindow::~OtherWindow()
{
    if (m_display)
        XCloseDisplay(m_display); // its window goes with it
}

bool OtherWindow::open(const QRect& area, QString& error)
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display) {
        error = QStringLiteral("cannot open a second connection to the X display");
        return false;
    }
    const int screen = DefaultScreen(m_display);
    m_window = XCreateSimpleWindow(m_display, RootWindow(m_display, screen), area.x(), area.y(), unsigned(area.width()),
                                   unsigned(area.height()), 0, BlackPixel(m_display, screen), WhitePixel(m_display, screen));
    XStoreName(m_display, Window(m_window), "Another program");
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(m_display, Window(m_window), &hints);
    // Where it was asked to be, not where the window manager would place it.
    XSizeHints size{};
    size.flags = USPosition | USSize;
    size.x = area.x();
    size.y = area.y();
    size.width = area.width();
    size.height = area.height();
    XSetWMNormalHints(m_display, Window(m_window), &size);
    XMapRaised(m_display, Window(m_window));
    XSync(m_display, False);
    if (!focus()) {
        error = QStringLiteral("the window manager did not give the other window the focus (active: %1)").arg(activeWindow());
        return false;
    }
    return true;
}

bool OtherWindow::focus()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000) {
        xdotool({"windowactivate", "--sync", id()}, 5000);
        if (activeWindow() == id())
            return true;
        QTest::qWait(100);
    }
    return false;
}

QString activeWindow()
{
    return QString::fromLatin1(xdotool({"getactivewindow"}).output.trimmed());
}

bool stampIsNow(const QDateTime& stamp)
{
    const qint64 off = std::abs(stamp.secsTo(QDateTime::currentDateTime()));
    return stamp.isValid() && (off < 120 || off > 365LL * 86400 - 120); // a run across New Year
}

// --- Program ---

bool Program::start(QString& error)
{
    if (!m_dir.isValid()) {
        error = QStringLiteral("no temporary directory");
        return false;
    }
    // The executable and every data file it reads from its directory.
    const QDir build(TestPaths::programDir());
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
    // Remembered choices (the piano) go to a folder of this run, never to the user's own.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configPath());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome()); // its history, in a folder of its own
    if (m_ordinaryUser) {
        // Root's home and runtime folder are not the user's.
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        m_process.setChildProcessModifier([] {
            if (setgroups(0, nullptr) != 0 || setgid(kOrdinaryUser) != 0 || setuid(kOrdinaryUser) != 0)
                _exit(127);
        });
    }
    for (auto it = m_environment.cbegin(); it != m_environment.cend(); ++it)
        env.insert(it.key(), it.value());
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(QDir::tempPath()); // the program must find its files itself
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(m_dir.filePath(QStringLiteral("velmora")), {});
    if (!m_process.waitForStarted(10000)) {
        error = QStringLiteral("the program did not start: ") + m_process.errorString();
        return false;
    }
    // xdotool gives up with BadWindow when a window it walks past goes away meanwhile (the
    // window manager's frames of a program that just ended): search again until the time is up.
    QElapsedTimer waited;
    waited.start();
    Run found;
    QList<QByteArray> ids;
    do {
        found = xdotool({"search", "--sync", "--onlyvisible", "--all", "--pid",
                         QString::number(m_process.processId()), "--name", "^Velmora$"},
                        int(qMax<qint64>(1000, 20000 - waited.elapsed())));
        ids = found.output.trimmed().split('\n');
    } while ((!found.ok || ids.value(0).isEmpty()) && waited.elapsed() < 20000 && running());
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

Program::~Program()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool Program::focus()
{
    if (!xdotool({"windowactivate", "--sync", m_windowId}, 5000).ok)
        xdotool({"windowfocus", "--sync", m_windowId}, 5000);
    return xdotool({"getactivewindow"}).output.trimmed() == m_windowId.toLatin1();
}

QStringList Program::visibleWindows() const
{
    // Without --sync: none showing is an answer too, while one window hides before the next shows.
    const Run found = xdotool({"search", "--onlyvisible", "--all", "--pid", QString::number(m_process.processId()),
                               "--name", "^Velmora$"});
    QStringList ids;
    for (const QByteArray& id : found.output.trimmed().split('\n')) {
        if (!id.isEmpty())
            ids << QString::fromLatin1(id);
    }
    return ids;
}

bool Program::followWindow(QString& error)
{
    QElapsedTimer t;
    t.start();
    QStringList ids;
    while (t.elapsed() < 10000) {
        ids = visibleWindows();
        if (ids.size() == 1 && ids.first() != m_windowId) {
            m_windowId = ids.first();
            // Shown maximized: let the window manager settle it before it is given the focus.
            QTest::qWait(150);
            if (focus())
                return true;
            error = QStringLiteral("the new window did not get the focus");
            return false;
        }
        QTest::qWait(50);
    }
    error = QStringLiteral("no other window replaced the program's window; showing: ") + ids.join(QLatin1Char(' '));
    return false;
}

bool Program::makeOrdinaryUsers(const QString& path)
{
    if (geteuid() != 0)
        return true; // the tests' own user is an ordinary one
    bool ok = lchown(QFile::encodeName(path).constData(), kOrdinaryUser, kOrdinaryUser) == 0;
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            ok = lchown(QFile::encodeName(it.next()).constData(), kOrdinaryUser, kOrdinaryUser) == 0 && ok;
    }
    return ok;
}

bool Program::runAsOrdinaryUser()
{
    m_ordinaryUser = geteuid() == 0;
    for (const QString& folder : {configPath(), dataHome(), m_dir.filePath(QStringLiteral("home"))}) {
        if (!QDir().mkpath(folder))
            return false;
    }
    // The program's folder is the user's, as a per-user install's is; /tmp lets anyone through.
    return QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755)) && makeOrdinaryUsers(m_dir.path());
}

QByteArray Program::log() const
{
    QFile f(logPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// --- Harness ---

void Harness::openDisplay()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
             "DISPLAY is not set: run the tests through scripts/test.sh, which starts an X server");
    m_keys = std::make_unique<XKeys>();
    QVERIFY2(m_keys->isOpen(), "cannot open the X display with XTest");
    QVERIFY2(runTool(QStringLiteral("xdotool"), {"version"}).ok, "xdotool is missing");
    m_numLockWasOn = m_keys->numLockOn();
    m_keys->setAutoRepeat(true); // the X default, which users have
    // Keys are sent by US names; a test that changed the layout and failed may have left it so.
    useKeyboardLayout(QStringLiteral("us"));
}

void Harness::useKeyboardLayout(const QString& layouts, const QString& variants, int group)
{
    const Run set = runTool(QStringLiteral("setxkbmap"), {"-layout", layouts, "-variant", variants, "-option", ""});
    QVERIFY2(set.ok, qPrintable("setxkbmap failed: " + QString::fromLocal8Bit(set.output)));
    m_keys->lockGroup(group);
}

void Harness::restoreDisplay()
{
    if (m_keys && m_keys->isOpen()) {
        m_keys->setNumLock(m_numLockWasOn);
        m_keys->setAutoRepeat(true);
    }
}

void Harness::startProgram()
{
    m_keys->setNumLock(false);
    m_program = std::make_unique<Program>();
    QString error;
    QVERIFY2(m_program->start(error), qPrintable(error));
}

void Harness::startProgramWithJackInput(const QString& port)
{
    m_keys->setNumLock(false);
    m_program = std::make_unique<Program>();
    QVERIFY(QDir().mkpath(m_program->configPath() + QStringLiteral("/velmora")));
    QFile ini(m_program->configPath() + QStringLiteral("/velmora/piano.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[midi]\nsystem=JACK\nport=%1\n").arg(port).toUtf8());
    ini.close();
    QString error;
    QVERIFY2(m_program->start(error), qPrintable(error));
}

void Harness::stopProgram()
{
    m_program.reset();
    if (m_keys)
        m_keys->setNumLock(m_numLockWasOn);
}

void Harness::tap(const QString& key)
{
    QVERIFY2(m_keys->tap(key.toStdString(), 5), qPrintable(QStringLiteral("cannot send key ") + key));
    XKeys::sleepMs(5);
}

void Harness::chord(const QStringList& keys)
{
    for (const QString& k : keys)
        QVERIFY2(m_keys->press(k.toStdString()), qPrintable(k));
    XKeys::sleepMs(5);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        QVERIFY2(m_keys->release(it->toStdString()), qPrintable(*it));
    XKeys::sleepMs(5);
}

void Harness::typeText(const QString& text)
{
    for (const QChar c : text)
        tap(QString(c));
}

void Harness::menu(const QString& menuKey, const QStringList& itemKeys)
{
    // The program's visible windows, its menu's popup among them once it is mapped: keys sent
    // before that would go to the window below, and a loaded machine (the sanitizer build) can
    // take far longer than any fixed pause.
    const auto visibleWindows = [this] {
        const Run found = xdotool({"search", "--onlyvisible", "--pid", QString::number(m_program->pid())});
        return found.output.trimmed().isEmpty() ? 0 : int(found.output.trimmed().split('\n').size());
    };
    const int before = visibleWindows();
    chord({"Alt_L", menuKey});
    QElapsedTimer opened;
    opened.start();
    while (visibleWindows() <= before && opened.elapsed() < 5000)
        QTest::qWait(20);
    QTest::qWait(50); // mapped; let it take the keyboard
    for (const QString& k : itemKeys)
        tap(k);
}

QString Harness::waitForDialog(const QString& caption)
{
    // Searched again until found: xdotool gives up with BadWindow when a window it is looking at
    // disappears meanwhile, as the menu's popup does while the dialog opens.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        const Run found = xdotool({"search", "--onlyvisible", "--name", "^" + caption + "$"});
        const QString id = QString::fromLatin1(found.output.trimmed().split('\n').value(0));
        if (found.ok && !id.isEmpty()) {
            QTest::qWait(150); // mapped; let it paint and take the focus
            return id;
        }
        QTest::qWait(50);
    }
    return {};
}

QString Harness::openByMenu(const QString& menuKey, const QStringList& itemKeys, const QString& caption)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        menu(menuKey, itemKeys);
        const QString id = waitForDialog(caption);
        if (!id.isEmpty())
            return id;
        tap(QStringLiteral("Escape"));
        tap(QStringLiteral("Escape"));
        if (!m_program->focus())
            break;
    }
    return {};
}

bool Harness::waitForDialogGone(const QString& caption)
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

void Harness::click(const QString& windowId, int x, int y)
{
    QVERIFY(xdotool({"mousemove", "--sync", "--window", windowId, QString::number(x), QString::number(y)}).ok);
    QVERIFY(xdotool({"click", "1"}).ok);
    QTest::qWait(50);
}

void Harness::setCount(const QString& caption, int count)
{
    menu("o", {"n"});
    QVERIFY2(!waitForDialog(caption).isEmpty(), qPrintable("Options > Number of ... opened no \"" + caption + "\""));
    // OK has the focus; the box is one step back. What is typed is taken as typed: a box that
    // completed "3" to "30" from its list would give a wrong count here, and the run shows it.
    chord({"Shift_L", "Tab"});
    chord({"Control_L", "a"});
    typeText(QString::number(count));
    tap("Tab"); // to OK
    tap("space");
    QVERIFY2(waitForDialogGone(caption), qPrintable("\"" + caption + "\" did not close"));
    QVERIFY(m_program->focus());
}

void Harness::switchWindow(const QString& accessKey)
{
    menu("t", {accessKey});
    QString error;
    QVERIFY2(m_program->followWindow(error), qPrintable(error));
}

QRect Harness::windowArea() const
{
    XWindowAttributes a{};
    XGetWindowAttributes(m_keys->display(), Window(m_program->window()), &a);
    return QRect(0, 0, a.width, a.height);
}

Shot Harness::grabWindow(const QRect& area) const
{
    return grab(m_keys->display(), m_program->window(), area);
}

Shot Harness::waitForNewPicture(const QRect& area, const Shot& before, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    Shot previous;
    while (t.elapsed() < timeoutMs) {
        Shot now = grabWindow(area);
        // Changed, and the same as a moment ago: the repaint is complete.
        if (previous.valid() && differingPixels(now, before) > 0 && differingPixels(now, previous) == 0)
            return now;
        previous = now;
        XKeys::sleepMs(15);
    }
    return {};
}

Shot Harness::waitForSteadyPicture(const QRect& area)
{
    QElapsedTimer t;
    t.start();
    Shot previous = grabWindow(area);
    while (t.elapsed() < 5000) {
        XKeys::sleepMs(100);
        Shot now = grabWindow(area);
        if (differingPixels(now, previous) == 0)
            return now;
        previous = now;
    }
    return {};
}

bool Harness::settle()
{
    // The second ping is handled after whatever the first one's events set in motion.
    return m_keys->ping(m_program->window(), 10000) && m_keys->ping(m_program->window(), 10000);
}

void Harness::setSlowestLevel()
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

void Harness::setCombination(bool left, int firstFinger)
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

void Harness::playAlternatingRun(int tasks, std::array<int, 2> first, const std::function<void(int, int)>& answer)
{
    // With two fingers a hand's tasks alternate, so once the first is known every answer is. What
    // the first asked is read from the history the program keeps of each answer as it comes.
    QVERIFY2(startRun(), "no tasks appeared after Del");
    for (int hand = 0; hand < 2; ++hand) {
        answer(hand, first[std::size_t(hand)]);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(settle());
    std::optional<int> firstAsked[2];
    for (const HistoryStore::AnswerRow& a : waitForAnswers(2))
        firstAsked[a.hand == 0 ? 0 : 1] = firstAsked[a.hand == 0 ? 0 : 1].value_or(a.asked.value_or(0));
    for (int hand = 0; hand < 2; ++hand) {
        const int lower = first[std::size_t(hand)];
        QVERIFY2(firstAsked[hand] == lower || firstAsked[hand] == lower + 1,
                 qPrintable(QStringLiteral("the %1 hand's first answer is not in the history as a task of %2 or %3")
                                .arg(hand == 0 ? "left" : "right").arg(lower).arg(lower + 1)));
    }
    // Task k (from 1) asks the finger the first asked when k is odd; the hands take turns.
    for (int k = 2; k <= tasks; ++k) {
        for (int hand = 0; hand < 2; ++hand) {
            const int lower = first[std::size_t(hand)];
            answer(hand, k % 2 == 1 ? *firstAsked[hand] : 2 * lower + 1 - *firstAsked[hand]);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

std::vector<HistoryStore::AnswerRow> Harness::latestRunAnswers(HistoryStore::RunRow* run) const
{
    // Read-only, as the statistics window reads it: a reader never writes to the program's file.
    HistoryStore store(m_program->historyPath(), HistoryStore::Access::ReadOnly);
    if (!store.open().ok)
        return {};
    const std::vector<HistoryStore::RunRow> runs = store.runs({});
    if (runs.empty())
        return {};
    if (run)
        *run = runs.back();
    std::vector<HistoryStore::AnswerRow> answers;
    for (const HistoryStore::AnswerRow& a : store.answers({}))
        if (a.runId == runs.back().id)
            answers.push_back(a);
    return answers;
}

std::vector<HistoryStore::AnswerRow> Harness::waitForAnswers(int count, HistoryStore::RunRow* run, int timeoutMs) const
{
    QElapsedTimer t;
    t.start();
    std::vector<HistoryStore::AnswerRow> answers = latestRunAnswers(run);
    while (int(answers.size()) < count && t.elapsed() < timeoutMs) {
        QTest::qWait(50);
        answers = latestRunAnswers(run);
    }
    return answers;
}

void Harness::scoreByStamps(const std::vector<HistoryStore::AnswerRow>& answers, int levelMs,
                            const std::function<bool(const HistoryStore::AnswerRow&, int)>& mayScore, int& total)
{
    QVERIFY(levelMs > 0);
    // The task's time is taken when its pacing starts; a busy machine may let a little pass
    // between that and the moment the history notes it on screen.
    constexpr int kSlackMs = 50;
    const auto due = [levelMs](int ms) { return std::clamp(ms, 0, 5 * levelMs) / levelMs; };
    int index[2] = {0, 0};
    for (const HistoryStore::AnswerRow& a : answers) {
        const int i = index[a.hand == 0 ? 0 : 1]++;
        const QString which = QStringLiteral("%1 hand, answer %2 (asked %3, released %4, %5 ms, %6 ticks, %7 points)")
                                  .arg(a.hand == 0 ? "left" : "right")
                                  .arg(i + 1)
                                  .arg(a.asked.value_or(-1))
                                  .arg(a.released.value_or(-1))
                                  .arg(a.ms)
                                  .arg(a.ticks)
                                  .arg(a.points);
        if (!a.memorize)
            QVERIFY2(a.ticks >= due(a.ms - kSlackMs) && a.ticks <= due(a.ms + kSlackMs),
                     qPrintable(which + QStringLiteral(": not the ticks due when the key was stamped")));
        const bool scores = !a.memorize && a.asked && a.asked == a.released && mayScore(a, i);
        QVERIFY2(a.points == (scores ? 5 - a.ticks : 0), qPrintable(which + QStringLiteral(": not the points it earned")));
        total += a.points;
    }
}

int Harness::scoreAfter(const std::vector<HistoryStore::AnswerRow>& answers, int hand, int count)
{
    int score = 0;
    for (const HistoryStore::AnswerRow& a : answers) {
        if (a.hand == hand && count-- > 0)
            score += a.points;
    }
    return score;
}

bool Harness::startRun()
{
    // Start plays its sound before the first tasks, and the window handles nothing meanwhile: its
    // answer to a ping means the tasks are there. That Del began a run is read from the history,
    // which notes each run as it begins; not from the picture, whose grabs a busy machine makes
    // take seconds each while the ticks keep changing it.
    const auto runs = [this] {
        HistoryStore store(m_program->historyPath(), HistoryStore::Access::ReadOnly);
        return store.open().ok ? store.runs({}).size() : std::size_t(0);
    };
    const std::size_t before = runs();
    tap("Delete");
    if (!settle())
        return false;
    QElapsedTimer t;
    t.start();
    while (runs() <= before) {
        if (t.elapsed() > 10000)
            return false;
        QTest::qWait(50);
    }
    return true;
}

bool Harness::waitForLogSize(int minimumBytes, int timeoutMs)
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

} // namespace e2e
