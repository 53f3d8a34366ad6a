// On X11 a changed label goes out to the X server without waiting for it: the program's steps
// before and after it makes its QApplication (kit/X11Repaints), with the server held by another
// client the way a busy server holds it, only longer.
#include "kit/X11Repaints.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <thread>

class X11RepaintsTest : public QObject {
    Q_OBJECT
private slots:
    void repaintsGoOutWhileTheServerIsBusy();
    void programsStartedAfterKeepTheirOwnWay();
};

namespace {
bool userChoseNoSharedMemory = false; // QT_XCB_NO_MITSHM was in the environment the test began with
} // namespace

// Two labels the size of a maximized window's scores (about 50 KB of pixels each), repainted as
// answers would be while another client holds the server. Shared-memory pixels wait at the second
// repaint for the server to answer; a send buffer of the kernel's default size fills at the second.
void X11RepaintsTest::repaintsGoOutWhileTheServerIsBusy()
{
    // Three answers where the kernel lets the buffer grow to 1 MiB (it counts that as 2), one
    // where net.core.wmem_max holds it at its default.
    const int buffer = X11Repaints::afterApplication();
    QVERIFY(buffer > 0);
    const int answers = buffer >= 2 * 1024 * 1024 ? 3 : 1;

    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    QLabel* scores[2] = {new QLabel(QStringLiteral("0")), new QLabel(QStringLiteral("0"))};
    for (QLabel* score : scores) {
        score->setFixedSize(160, 80);
        score->setAutoFillBackground(true);
        score->setFont(QFont(QStringLiteral("DejaVu Sans"), 28));
        layout->addWidget(score);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    for (QLabel* score : scores)
        score->setText(QStringLiteral("5"));
    window.repaint();

    Display* holder = XOpenDisplay(nullptr);
    QVERIFY(holder);
    XGrabServer(holder);
    XSync(holder, False);
    // Whether the repaints were done before the server was let go, not how fast: a busy machine
    // slows them, but only waiting for the server makes them outlast the hold.
    constexpr auto held = std::chrono::milliseconds(2000);
    std::atomic<bool> letGo{false};
    std::thread release([holder, held, &letGo] {
        std::this_thread::sleep_for(held);
        letGo = true;
        XUngrabServer(holder);
        XFlush(holder);
    });

    QElapsedTimer took;
    took.start();
    for (int answer = 2; answer < 2 + answers; ++answer) {
        for (QLabel* score : scores)
            score->setText(QString::number(answer * 5));
        window.repaint();
    }
    const bool doneWhileHeld = !letGo;
    const qint64 ms = took.elapsed();
    release.join();
    XCloseDisplay(holder);
    QVERIFY2(doneWhileHeld, qPrintable(QStringLiteral("%1 repaints took %2 ms: they waited for the server, held for %3 ms")
                                           .arg(answers)
                                           .arg(ms)
                                           .arg(held.count())));
    qInfo("%d repaints took %lld ms with the server held", answers, ms);
}

// What the program starts later (an editor for the results log, the help viewer) finds the
// environment as the user left it.
void X11RepaintsTest::programsStartedAfterKeepTheirOwnWay()
{
    QCOMPARE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"), userChoseNoSharedMemory);
}

int main(int argc, char* argv[])
{
    userChoseNoSharedMemory = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    X11Repaints::beforeApplication();
    QApplication app(argc, argv);
    X11Repaints::afterApplication();
    X11RepaintsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "e2e_x11repaints.moc"
