// The real program, run by an ordinary user, when a file it writes or opens lets it down: the file
// of remembered choices cannot be written, the results log beside the program cannot be, or the
// desktop has no program for text files. Each time the program must say so (a message window of
// its own); what it writes goes where it says. The texts are checked by the widget tests.
#include "support/E2eProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QtTest>

using namespace e2e;

namespace {

const QByteArray kEarlierEntry = "03-05 09:07:04\r\nAna\r\nRandom 20 tasks\r\n87  points\r\n\r\n";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class FilesLetDown : public QObject, private Harness {
    Q_OBJECT
private slots:
    void initTestCase() { openDisplay(); }
    void cleanupTestCase() { restoreDisplay(); }
    void cleanup() { stopProgram(); }

    void practiceChoiceThatCannotBeWrittenIsToldAndWrittenOnceItCanBe_data();
    void practiceChoiceThatCannotBeWrittenIsToldAndWrittenOnceItCanBe();
    void resultsLogThatCannotBeWrittenIsToldOnceAndViewResultsOpensTheNewOne();
    void viewResultsWithNoProgramForTextFilesSaysSo();

private:
    // The program as an ordinary user, the case's files made by `prepare` before it starts.
    void start(const std::function<void(Program&)>& prepare);
    int visibleWindows() const;
    // Waits until the program shows this many windows (its exercise window and its messages).
    bool waitForWindows(int count, int timeoutMs = 10000) const;
    // Closes the message in front of the exercise window with its OK, and gives the keys back.
    void closeMessage();
    // A random run of one task a hand: any key ends it.
    void playOneTaskEach();
};

void FilesLetDown::start(const std::function<void(Program&)>& prepare)
{
    m_keys->setNumLock(false);
    m_program = std::make_unique<Program>();
    QVERIFY(m_program->runAsOrdinaryUser());
    prepare(*m_program);
    if (QTest::currentTestFailed())
        return;
    QString error;
    QVERIFY2(m_program->start(error), qPrintable(error));
}

int FilesLetDown::visibleWindows() const
{
    // The exercise window is always shown: none found means xdotool gave up (BadWindow while a
    // window it walked past went away), and it is asked again.
    for (int attempt = 0; attempt < 3 && m_program->running(); ++attempt) {
        const Run found = xdotool({"search", "--onlyvisible", "--all", "--pid", QString::number(m_program->pid()),
                                   "--name", "^Velmora$"});
        const QByteArray ids = found.output.trimmed();
        if (!ids.isEmpty())
            return int(ids.split('\n').size());
        QTest::qWait(100);
    }
    return 0;
}

bool FilesLetDown::waitForWindows(int count, int timeoutMs) const
{
    QElapsedTimer waited;
    waited.start();
    while (visibleWindows() != count && waited.elapsed() < timeoutMs && m_program->running())
        QTest::qWait(50);
    return visibleWindows() == count;
}

void FilesLetDown::closeMessage()
{
    const Run found = xdotool({"search", "--onlyvisible", "--all", "--pid", QString::number(m_program->pid()), "--name",
                               "^Velmora$"});
    for (const QByteArray& id : found.output.trimmed().split('\n')) {
        if (!id.isEmpty() && QString::fromLatin1(id) != m_program->windowId()) {
            xdotool({"windowactivate", "--sync", QString::fromLatin1(id)}, 5000);
            tap("Return");
        }
    }
    QVERIFY2(waitForWindows(1), "the message did not close");
    QVERIFY(m_program->focus());
}

void FilesLetDown::playOneTaskEach()
{
    QVERIFY2(startRun(), "no tasks appeared after Del");
    tap("z");
    tap("KP_Subtract");
    QVERIFY(settle());
}

void FilesLetDown::practiceChoiceThatCannotBeWrittenIsToldAndWrittenOnceItCanBe_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("its folder a file") << "folder is a file";
    QTest::newRow("read-only") << "read-only";
}

void FilesLetDown::practiceChoiceThatCannotBeWrittenIsToldAndWrittenOnceItCanBe()
{
    QFETCH(QString, fault);
    QString folder;
    QString ini;
    start([&](Program& program) {
        folder = QDir(program.configPath()).filePath(QStringLiteral("velmora"));
        ini = QDir(folder).filePath(QStringLiteral("practice.ini"));
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(ini));
        } else if (fault == QLatin1String("folder is a file")) {
            QVERIFY(writeFile(folder, "not a folder"));
        } else {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(writeFile(ini, "[evenness]\nclick=false\n"));
        }
        // All the user's own, as an earlier session or a slip of the user left them.
        QVERIFY(Program::makeOrdinaryUsers(folder));
        if (fault == QLatin1String("read-only"))
            QVERIFY(QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    });
    if (QTest::currentTestFailed())
        return;

    // Options > Follow my weak fingers: the file cannot take it, and a message says so.
    menu("o", {"w"});
    QVERIFY2(waitForWindows(2), "no message that the choice could not be remembered");
    QVERIFY(m_program->running());

    // The user mends the file; the next choice takes the first with it, and nothing more is said.
    if (fault == QLatin1String("folder"))
        QVERIFY(QDir(ini).removeRecursively());
    else if (fault == QLatin1String("folder is a file"))
        QVERIFY(QFile::remove(folder));
    else
        QVERIFY(QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    closeMessage();
    menu("o", {"a"}); // Adjust the level to me
    QTRY_COMPARE_WITH_TIMEOUT(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("practice/adjustLevel")).toString(),
                              QStringLiteral("true"), 10000);
    QSettings written(ini, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("practice/followWeakFingers")).toString(), QStringLiteral("true"));
    QVERIFY(settle());
    QCOMPARE(visibleWindows(), 1);
}

void FilesLetDown::resultsLogThatCannotBeWrittenIsToldOnceAndViewResultsOpensTheNewOne()
{
    QString viewed;
    QString dataLog;
    start([&](Program& program) {
        // A log beside the program that the user may not write, with an earlier entry.
        QVERIFY(writeFile(program.logPath(), kEarlierEntry));
        QVERIFY(Program::makeOrdinaryUsers(program.logPath()));
        QVERIFY(QFile::setPermissions(program.logPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        dataLog = QDir(program.dataHome()).filePath(QStringLiteral("velmora/Results Log.TXT"));
        // The desktop's program for text files: it copies the file it is given, for the test to read.
        viewed = QDir(program.configPath()).filePath(QStringLiteral("viewed.txt"));
        const QDir applications(QDir(program.dataHome()).filePath(QStringLiteral("applications")));
        QVERIFY(QDir().mkpath(applications.path()));
        QVERIFY(writeFile(applications.filePath(QStringLiteral("velmora-test-viewer.desktop")),
                          "[Desktop Entry]\nType=Application\nName=Viewer\nMimeType=text/plain;\nExec=cp %f "
                              + QFile::encodeName(viewed) + "\n"));
        QVERIFY(writeFile(QDir(program.configPath()).filePath(QStringLiteral("mimeapps.list")),
                          "[Default Applications]\ntext/plain=velmora-test-viewer.desktop\n"));
        QVERIFY(Program::makeOrdinaryUsers(program.dataHome()) && Program::makeOrdinaryUsers(program.configPath()));
        program.setEnvironment(QStringLiteral("XDG_CURRENT_DESKTOP"), QString());
        program.setEnvironment(QStringLiteral("DESKTOP_SESSION"), QString());
    });
    if (QTest::currentTestFailed())
        return;
    setCount(QStringLiteral("Choose number of tasks"), 1);

    // The first result goes to the data folder, and a message says so.
    playOneTaskEach();
    QTRY_VERIFY_WITH_TIMEOUT(readFile(dataLog).count("Random 1 tasks") == 1, 10000);
    QVERIFY2(waitForWindows(2), "no message that the log went elsewhere");
    QCOMPARE(readFile(m_program->logPath()), kEarlierEntry);

    // Once: the next result goes the same way without a word.
    closeMessage();
    playOneTaskEach();
    QTRY_VERIFY_WITH_TIMEOUT(readFile(dataLog).count("Random 1 tasks") == 2, 10000);
    QTest::qWait(500);
    QCOMPARE(visibleWindows(), 1);
    QCOMPARE(readFile(m_program->logPath()), kEarlierEntry);

    // View results opens the file this session wrote, and a message names the other one.
    menu("u", {"v"});
    QTRY_COMPARE_WITH_TIMEOUT(readFile(viewed), readFile(dataLog), 10000);
    QVERIFY2(waitForWindows(2), "no message that the results are in two files");
}

void FilesLetDown::viewResultsWithNoProgramForTextFilesSaysSo()
{
    start([&](Program& program) {
        QVERIFY(writeFile(program.logPath(), kEarlierEntry));
        QVERIFY(Program::makeOrdinaryUsers(program.logPath()));
        // A desktop with no program for text files, nor a browser: xdg-open finds no method.
        program.setEnvironment(QStringLiteral("XDG_DATA_DIRS"), QDir(program.dataHome()).filePath(QStringLiteral("none")));
        program.setEnvironment(QStringLiteral("XDG_CURRENT_DESKTOP"), QString());
        program.setEnvironment(QStringLiteral("DESKTOP_SESSION"), QString());
        program.setEnvironment(QStringLiteral("BROWSER"), QStringLiteral("velmora-test-no-browser"));
    });
    if (QTest::currentTestFailed())
        return;
    menu("u", {"v"});
    QVERIFY2(waitForWindows(2), "View results showed nothing, though no program opened the log");
    QVERIFY(m_program->running());
    QCOMPARE(readFile(m_program->logPath()), kEarlierEntry);
}

QTEST_GUILESS_MAIN(FilesLetDown)
#include "e2e_filesletdown.moc"
