// A damaged exercise database, as the user meets it: the sequential or memory window says what is
// wrong without blocking, its commands answer without starting anything, and the other windows
// work as before.

#include "windows/memory/MemoryWindow.h"
#include "cores/memory/MemoryCore.h"
#include "windows/random/RandomWindow.h"
#include "cores/random/RandomCore.h"
#include "windows/sequential/SequentialWindow.h"
#include "cores/sequential/SequentialCore.h"
#include "support/AppFixture.h"
#include "app/ExerciseWindows.h"
#include "support/TestPaths.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

class DataFaultsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void damagedDatabaseIsShownAndTheProgramStaysUsable_data();
    void damagedDatabaseIsShownAndTheProgramStaysUsable();
};

void DataFaultsWindowTest::damagedDatabaseIsShownAndTheProgramStaysUsable_data()
{
    QTest::addColumn<bool>("memory");
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    const QByteArray noise = QByteArray("Velmora").repeated(600);
    QTest::newRow("sequential, file missing") << false << QByteArray();
    QTest::newRow("sequential, not a database") << false << noise;
    QTest::newRow("memory, file missing") << true << QByteArray();
    QTest::newRow("memory, not a database") << true << noise;
}

void DataFaultsWindowTest::damagedDatabaseIsShownAndTheProgramStaysUsable()
{
    QFETCH(bool, memory);
    QFETCH(QByteArray, contents);
    AppFixture app;
    if (!contents.isEmpty()) {
        QFile file(app.dir.file(QStringLiteral("piano.mdb")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    ExerciseWindows windows(app.context);
    windows.random().show();

    ExerciseWindow* window = nullptr;
    PatternCore* core = nullptr;
    if (memory) {
        windows.showMemory(&windows.random());
        window = &windows.memory();
        core = &windows.memory().core();
    } else {
        windows.showSequential(&windows.random());
        window = &windows.sequential();
        core = &windows.sequential().core();
    }
    QVERIFY(window->isVisible());
    auto* box = window->findChild<QMessageBox*>(QStringLiteral("problemMessage"));
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QVERIFY2(box->text().contains(QStringLiteral("piano.mdb")), qPrintable(box->text()));

    // Start says so again and starts nothing; keys do nothing.
    const auto action = [&](const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); };
    box->close();
    action("mnuStart")->trigger();
    box = window->findChild<QMessageBox*>(QStringLiteral("problemMessage"));
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    if (memory) {
        action("mnu3")->trigger(); // reads the file again, and fails
        // A notes per task the database cannot give is not taken: the mark stays where it was.
        QVERIFY(action("mnu5")->isChecked());
        QVERIFY(!action("mnu3")->isChecked());
    }
    for (int finger = 1; finger <= 5; ++finger)
        core->keyReleased(Side::Left, finger);
    QVERIFY(app.sound.played.isEmpty());
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("L"));
    QVERIFY(app.logBytes().isEmpty());

    // The random exercises need no database.
    action("mnuExit")->trigger();
    QVERIFY(windows.random().isVisible());
    app.settings.LeftTaskCount = app.settings.RightTaskCount = 3;
    windows.random().findChild<QAction*>(QStringLiteral("mnuStart"))->trigger();
    QCOMPARE(windows.random().core().LeftTaskNumber(), qint16(1));
    QCOMPARE(app.sound.played.size(), 1);

    // A good file put back: the window's next Start reads it, with no restart.
    const QString database = app.dir.file(QStringLiteral("piano.mdb"));
    QFile::remove(database);
    QVERIFY(QFile::copy(TestPaths::programFile(QStringLiteral("piano.mdb")), database));
    if (memory)
        windows.showMemory(&windows.random());
    else
        windows.showSequential(&windows.random());
    action("mnuStart")->trigger();
    QCOMPARE(app.sound.played.size(), 2);
    const QString shown = window->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    QVERIFY2(shown.size() == 1 && shown >= QLatin1String("1") && shown <= QLatin1String("5"), qPrintable(shown));
}

QTEST_MAIN(DataFaultsWindowTest)
#include "widget_datafaults.moc"
