#pragma once

// The real program, copied with its data into a fresh directory, under an X server with a window
// manager, driven with real key events (XTest) and the mouse as a user would. Shared by the
// end-to-end tests; X11's own headers stay in the .cpp, as their macros clash with Qt's names.
#include "data/HistoryStore.h"
#include "support/xkeys/XKeys.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace e2e {

inline const QString kLogName = QStringLiteral("Results Log.TXT");

// The answer keys by finger (index 1..5), as keysym names.
inline const QStringList kLeftKeys{{}, "space", "v", "c", "x", "z"};
inline const QStringList kRightKeys{{}, "Next", "Num_Lock", "KP_Divide", "KP_Multiply", "KP_Subtract"};

struct Run {
    QByteArray output;
    bool ok = false;
};

// With errorsToo, the tool's standard error is kept in the output as well: the text a failed check shows.
Run runTool(const QString& program, const QStringList& args, int timeoutMs = 10000, bool errorsToo = false);
Run xdotool(const QStringList& args, int timeoutMs = 10000);
// The launcher and the AppStream description installed in a share folder (PREFIX/share): what
// desktop-file-validate and appstreamcli say against them (empty when both pass), and the
// launcher's command and icon.
inline const QString kAppId = QStringLiteral("io.velmora.Velmora");
struct DesktopFiles {
    QString problems;
    QString exec;
    QString icon;
};
DesktopFiles checkDesktopFiles(const QString& shareDir);

// The first visible window of the process with exactly this title, as an X window id; empty if
// none came in time.
QString findWindow(qint64 pid, const QString& title, int timeoutMs);

// A grab of part of a window, to see whether what it shows has changed.
struct Shot {
    QByteArray pixels;
    bool valid() const { return !pixels.isEmpty(); }
};

Shot grab(Display* display, unsigned long window, const QRect& area);
int differingPixels(const Shot& a, const Shot& b);

// The results log with its line ends shown, for a failure message.
inline QString readable(const QByteArray& log)
{
    return QString::fromLatin1(log).replace(QLatin1String("\r\n"), QLatin1String("\\r\\n\n"));
}

// Another program's window: a plain X window on a display connection of its own, which the window
// manager raises and gives the keyboard focus, as when the user clicks into another program.
class OtherWindow {
public:
    OtherWindow() = default;
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    ~OtherWindow();

    // Shown at `area` of the screen and given the focus; false with the reason.
    bool open(const QRect& area, QString& error);
    QString id() const { return QString::number(m_window); }
    bool focus();

private:
    Display* m_display = nullptr;
    unsigned long m_window = 0;
};

// The window that has the keyboard focus, as the window manager says.
QString activeWindow();

// A time stamp of the results log within a couple of minutes of now (the log has no year).
bool stampIsNow(const QDateTime& stamp);

// The program in a directory of its own, with its window found and focused.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool start(QString& error);
    bool focus();
    // Every window of the program is titled alike; after a command that shows another one and
    // hides this, waits until the other is the only one showing and focuses it.
    bool followWindow(QString& error);

    unsigned long window() const { return m_windowId.toULong(); }
    QString windowId() const { return m_windowId; }
    bool running() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }
    QString logPath() const { return m_dir.filePath(kLogName); }
    // The program's XDG_CONFIG_HOME; a test may put settings there before start().
    QString configPath() const { return m_dir.filePath(QStringLiteral("config")); }
    // The program's per-user data folder (XDG_DATA_HOME) and its history of answers there.
    QString dataHome() const { return m_dataHome.isEmpty() ? m_dir.filePath(QStringLiteral("data")) : m_dataHome; }
    QString historyPath() const { return QDir(dataHome()).filePath(QStringLiteral("velmora/history.sqlite")); }
    // Before start(): the per-user data folder of another program, a second Velmora of one user.
    void useDataHome(const QString& folder) { m_dataHome = folder; }
    // Before start(): an environment variable of the program's own (XDG_DATA_DIRS, say).
    void setEnvironment(const QString& name, const QString& value) { m_environment.insert(name, value); }
    // Before start(): the program runs as an ordinary user (nobody), for whom permissions hold as
    // for any user; its folder, config and data folders are made that user's, as a per-user install
    // and a home are. Call it before making the files a case needs, which are then root's unless
    // handed over with makeOrdinaryUsers().
    bool runAsOrdinaryUser();
    static bool makeOrdinaryUsers(const QString& path);
    // Waits for the program to end by itself (its last window closed, say).
    bool waitForExit(int timeoutMs) { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs); }
    // kill -9: the program gets no chance to tidy up.
    void killHard()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QByteArray log() const;

private:
    QStringList visibleWindows() const;

    QTemporaryDir m_dir;
    QString m_dataHome;
    QHash<QString, QString> m_environment;
    bool m_ordinaryUser = false;
    QProcess m_process;
    QString m_windowId;
};

// A user at the program's keyboard and mouse. A test class derives from QObject and this; its
// initTestCase/cleanupTestCase/init/cleanup call the matching functions here. Failures are
// reported through QtTest, so these are called from test functions only.
class Harness {
protected:
    Harness() = default;
    ~Harness() = default;

    // Also sets the US layout, which key names sent by keysym assume.
    void openDisplay();
    // setxkbmap -layout layouts -variant variants, then the group (0 first) made active.
    void useKeyboardLayout(const QString& layouts, const QString& variants = {}, int group = 0);
    void restoreDisplay();
    // Num Lock off, as most users have it, and the program started and focused.
    void startProgram();
    // The same with a JACK MIDI source ("client:port") as the remembered MIDI input; the program
    // then connects to it by itself.
    void startProgramWithJackInput(const QString& port);
    void stopProgram();

    // Keys: chords are pressed in order and released in reverse.
    void tap(const QString& key);
    void chord(const QStringList& keys);
    void typeText(const QString& text);
    // A menu command by the keyboard, e.g. ("o", {"n"}) for Options > Number of tasks.
    void menu(const QString& menuKey, const QStringList& itemKeys);
    QString waitForDialog(const QString& caption);
    // A menu command that opens the window titled `caption`; its id, or empty. A key lost while the
    // menu was still opening (the sanitizer build on a loaded machine) is retried from the start.
    QString openByMenu(const QString& menuKey, const QStringList& itemKeys, const QString& caption);
    bool waitForDialogGone(const QString& caption);
    void click(const QString& windowId, int x, int y);

    // Options > &N...: the count dialog of the current window, given a count typed into its box.
    void setCount(const QString& caption, int count);
    // Options > Level: the slowest level, "Absolute beginner" (3 s a pacing period).
    void setSlowestLevel();
    // Options > Left/Right hand combinations: the two-finger run from firstFinger.
    void setCombination(bool left, int firstFinger);
    // A random run whose hands each alternate between two fingers (first and first + 1, as set
    // with setCombination), played to its end with `answer(hand, finger)` (hand 0 left, 1 right).
    // Each hand's first task is answered with its lower finger; the history then tells what was
    // asked, and every later answer is the right one.
    void playAlternatingRun(int tasks, std::array<int, 2> first, const std::function<void(int, int)>& answer);
    // The answers the program has kept of its latest run (read while it runs), and that run.
    std::vector<HistoryStore::AnswerRow> latestRunAnswers(HistoryStore::RunRow* run = nullptr) const;
    // The same once it holds at least `count` answers: each is kept as its key is handled, which
    // a note from the piano, coming through the MIDI server, may be after settle() has returned.
    std::vector<HistoryStore::AnswerRow> waitForAnswers(int count, HistoryStore::RunRow* run = nullptr,
                                                        int timeoutMs = 20000) const;
    // Scores kept answers by the program's rules from what it kept of each: the ticks due when the
    // key was stamped (`ms` after its task appeared, a tick every levelMs), and 5 less those for
    // the right finger where `mayScore(answer, its index in the hand)`. Checks each answer's kept
    // ticks and points against that and adds the points to `total`. The time is the program's
    // own, so a busy machine changes the figures, never the verdict.
    // Keys that only step through a pattern on display (memorize) earn nothing and are not timed.
    void scoreByStamps(const std::vector<HistoryStore::AnswerRow>& answers, int levelMs,
                       const std::function<bool(const HistoryStore::AnswerRow&, int)>& mayScore, int& total);
    // The points of a hand's first `count` kept answers (hand 0 left, 1 right): its score then.
    static int scoreAfter(const std::vector<HistoryStore::AnswerRow>& answers, int hand, int count);
    // A Test menu command that shows another exercise window; that window gets the keys then.
    void switchWindow(const QString& accessKey);

    // Del, then waits until the run has begun: its first tasks are shown (the start sound plays
    // before them) and the history has noted it.
    bool startRun();
    // Waits until the area shows something new and has stopped changing; the settled picture.
    Shot waitForNewPicture(const QRect& area, const Shot& before, int timeoutMs = 5000);
    // Waits until the area has stopped changing (an area no timer repaints); none after 5 s.
    Shot waitForSteadyPicture(const QRect& area);
    Shot grabWindow(const QRect& area) const;
    // Waits until the program has handled every key sent so far, and what they started.
    bool settle();
    bool waitForLogSize(int minimumBytes, int timeoutMs);
    QRect windowArea() const;

    std::unique_ptr<XKeys> m_keys;
    std::unique_ptr<Program> m_program;

private:
    bool m_numLockWasOn = false;
};

} // namespace e2e
