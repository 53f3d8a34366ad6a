#include "cores/history/HistoryRecorder.h"
#include "cores/still/StillCore.h"
#include "data/HistoryStore.h"
#include "settings/ChoicesFile.h"
#include "support/AppFixture.h"
#include "windows/still/HeldFingersDialog.h"
#include "windows/still/HeldHandsPicture.h"
#include "windows/still/StillWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

#include <algorithm>

namespace {

void sendKey(QWidget& window, QEvent::Type type, int key, quint64 timestamp, bool autoRepeat = false,
             Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(&window, &event);
}

using Look = HeldHandsPicture::Look;

// A task goes live once the hand has stayed in position StillCore::kSettleMs. The windows' timers
// are manual here: wait that long, then deliver the tick of the hand's settle timer, made after the
// window's two pacing timers (`first`: how many timers the fixture had made before the window).
void settle(ManualTimers& timers, std::size_t first, Side side)
{
    QTest::qWait(StillCore::kSettleMs + 20);
    timers.created[first + 2 + std::size_t(side)]->fire();
    }

// Pixels of `image` within a few levels of `colour`.
int pixelsNear(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 24)
                ++n;
        }
    }
    return n;
}

// The largest difference of a colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            most = std::max({most, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    }
    return most;
}

} // namespace

class StillWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menusOfferTheOptionsAndCheckThisExercise();
    void heldKeysStrikeAndLiftThroughTheComputerKeys();
    void pianoStrikesByNoteOnAndLiftsByNoteOff();
    void heldFingersDialogRefusesSetsThatLeaveNothingToDo();
    void keyboardLimitIsShownInTheWindow();
    void runEndShowsTiesAgainstTheFreeTasksOfTheRun();
    void heldChoiceIsRememberedAndAnUnusableSetIgnored();
    void fingertipsShowTheirLookAtEverySize();

private:
    QString status(const char* name) const { return m_window->canvas()->label(QLatin1String(name))->text(); }
    std::unique_ptr<AppFixture> m_app;
    std::unique_ptr<RecordingLinks> m_links;
    std::unique_ptr<StillWindow> m_window;
};

void StillWindowTest::init()
{
    m_app = std::make_unique<AppFixture>();
    m_app->settings.LeftTaskCount = m_app->settings.RightTaskCount = 5;
    m_app->settings.SoundFile = m_app->dir.file(QStringLiteral("XYL.WAV"));
    // Draws: the left hand strikes 1 (thumb, Space) holding 2 (V); the right strikes 2 (Num Lock)
    // holding 1 and 3 (Page Down, keypad /).
    m_app->random.setValues({0.1f, 0.3f, 0.5f, 0.7f, 0.9f});
    m_links = std::make_unique<RecordingLinks>();
    m_window = std::make_unique<StillWindow>(m_app->context, *m_links, QString());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void StillWindowTest::cleanup()
{
    m_window.reset();
    m_links.reset();
    m_app.reset();
}

void StillWindowTest::menusOfferTheOptionsAndCheckThisExercise()
{
    auto* still = m_window->findChild<QAction*>(QStringLiteral("mnuStill"));
    QVERIFY(still);
    QVERIFY(still->isChecked());
    QStringList options;
    for (QAction* a : m_window->findChild<QAction*>(QStringLiteral("mnuOptions"))->menu()->actions())
        options << a->objectName();
    QCOMPARE(options.mid(0, 3), (QStringList{"mnuHeld", "mnuTask", "mnuLevel"}));
    m_window->findChild<QAction*>(QStringLiteral("mnuRand"))->trigger();
    QCOMPARE(m_links->switches.size(), 1);
    QCOMPARE(m_links->switches[0].to, QStringLiteral("random"));
}

void StillWindowTest::heldKeysStrikeAndLiftThroughTheComputerKeys()
{
    StillCore& core = m_window->core();
    core.Start();
    const HeldHandsPicture& picture = *m_window->picture();
    QCOMPARE(picture.look(0, 1), Look::Striking);
    QCOMPARE(picture.look(0, 2), Look::Missing);
    QCOMPARE(picture.look(0, 3), Look::Free);
    QCOMPARE(status("Label9"), QStringLiteral("Hold 2 down"));

    sendKey(*m_window, QEvent::KeyPress, Qt::Key_V, 2000);
    QCOMPARE(picture.look(0, 2), Look::Held);
    QVERIFY(!core.isArmed(Side::Left));
    settle(m_app->timers, 0, Side::Left);
    QVERIFY(core.isArmed(Side::Left));
    // Held down, the key repeats; none of it is a lift or an answer.
    for (quint64 t = 2500; t < 2800; t += 40) {
        sendKey(*m_window, QEvent::KeyRelease, Qt::Key_V, t, true);
        sendKey(*m_window, QEvent::KeyPress, Qt::Key_V, t, true);
        QCoreApplication::processEvents();
    }
    QCOMPARE(core.liftCount(Side::Left), 0);
    // A real release of the held key: said at once, drawn as lifted.
    sendKey(*m_window, QEvent::KeyRelease, Qt::Key_V, 3000);
    QTRY_COMPARE(core.liftCount(Side::Left), 1);
    QCOMPARE(status("Label9"), QStringLiteral("Lifted 2: hold it down again"));
    QCOMPARE(picture.look(0, 2), Look::Lifted);
    sendKey(*m_window, QEvent::KeyPress, Qt::Key_V, 3100);
    sendKey(*m_window, QEvent::KeyPress, Qt::Key_Space, 3200);
    sendKey(*m_window, QEvent::KeyRelease, Qt::Key_Space, 3250);
    QTRY_COMPARE(core.taskNumber(Side::Left), qint16(2));
    QCOMPARE(core.LeftScore(), qint16(0)); // lifted: no points

    // The right hand meanwhile, by the keypad: holds 1 and 3, strikes 2 cleanly.
    sendKey(*m_window, QEvent::KeyPress, Qt::Key_PageDown, 4000);
    sendKey(*m_window, QEvent::KeyPress, Qt::Key_Slash, 4010, false, Qt::KeypadModifier);
    QCOMPARE(picture.look(1, 2), Look::Striking);
    settle(m_app->timers, 0, Side::Right);
    sendKey(*m_window, QEvent::KeyPress, Qt::Key_NumLock, 4100);
    sendKey(*m_window, QEvent::KeyRelease, Qt::Key_NumLock, 4150);
    QTRY_COMPARE(core.RightScore(), qint16(5));
    QCOMPARE(m_window->canvas()->label(QStringLiteral("lbldRezultat"))->text(), QStringLiteral("5"));
}

void StillWindowTest::pianoStrikesByNoteOnAndLiftsByNoteOff()
{
    StillCore& core = m_window->core();
    core.Start();
    m_window->fingerPlayed({Side::Left, 2}, 70, 0);
    settle(m_app->timers, 0, Side::Left);
    QVERIFY(core.isArmed(Side::Left));
    m_window->fingerLetGo({Side::Left, 2}, 0);
    QCOMPARE(core.liftCount(Side::Left), 1);
    m_window->fingerPlayed({Side::Left, 2}, 70, 0);
    m_window->fingerPlayed({Side::Left, 1}, 70, 0);
    QCOMPARE(core.taskNumber(Side::Left), qint16(2));
    QCOMPARE(core.LeftScore(), qint16(0));
}

void StillWindowTest::heldFingersDialogRefusesSetsThatLeaveNothingToDo()
{
    StillOptions options;
    HeldFingersDialog dialog(options);
    auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* problem = dialog.findChild<QLabel*>(QStringLiteral("problem"));
    QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("neighbours"))->isChecked());
    QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("left1"))->isEnabled());
    dialog.findChild<QRadioButton*>(QStringLiteral("chosen"))->setChecked(true);
    // All five of the left hand: nothing left to strike.
    for (int f : {1, 2, 4})
        dialog.findChild<QCheckBox*>(QStringLiteral("left%1").arg(f))->setChecked(true);
    QVERIFY(!ok->isEnabled());
    QVERIFY(problem->text().contains(QStringLiteral("left hand")));
    dialog.findChild<QCheckBox*>(QStringLiteral("left1"))->setChecked(false);
    // None of the right hand: nothing held.
    for (int f : {3, 5})
        dialog.findChild<QCheckBox*>(QStringLiteral("right%1").arg(f))->setChecked(false);
    QVERIFY(!ok->isEnabled());
    QVERIFY(problem->text().contains(QStringLiteral("right hand")));
    dialog.findChild<QCheckBox*>(QStringLiteral("right4"))->setChecked(true);
    QVERIFY(ok->isEnabled());
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.options().choice, HeldChoice::Chosen);
    QCOMPARE(dialog.options().chosen[0], (QList<int>{2, 3, 4, 5}));
    QCOMPARE(dialog.options().chosen[1], (QList<int>{4}));
}

void StillWindowTest::keyboardLimitIsShownInTheWindow()
{
    StillOptions options;
    options.choice = HeldChoice::AllOthers;
    m_window->core().setOptions(options);
    m_window->core().Start();
    // The left thumb strikes; 2..5 (V C X Z) hold, and Z never arrives.
    quint64 t = 5000;
    for (int key : {Qt::Key_V, Qt::Key_C, Qt::Key_X})
        sendKey(*m_window, QEvent::KeyPress, key, t += 10);
    for (int i = 0; i < 4; ++i) {
        sendKey(*m_window, QEvent::KeyRelease, Qt::Key_C, t += 10);
        QCoreApplication::processEvents();
        sendKey(*m_window, QEvent::KeyPress, Qt::Key_C, t += 10);
    }
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = m_window->findChild<QMessageBox*>(QStringLiteral("problemMessage"))) != nullptr);
    QVERIFY(box->text().contains(QStringLiteral("finger 5")));
    QVERIFY(box->text().contains(QStringLiteral("n-key rollover")));
}

void StillWindowTest::runEndShowsTiesAgainstTheFreeTasksOfTheRun()
{
    const QString path = m_app->dir.file(QStringLiteral("history.sqlite"));
    m_app->settings.UserName = QStringLiteral("Ana");
    m_app->settings.Pianist = QStringLiteral("Ana");
    m_app->settings.LeftTaskCount = StillCore::kFreeEvery; // three held tasks, then a free one
    m_app->settings.RightTaskCount = 1;
    FakeMonotonicClock steady;
    HistoryRecorder recorder(path, m_app->clock, steady);
    const std::size_t first = m_app->timers.created.size();
    StillWindow window(m_app->context, *m_links, path);
    // The left thumb strikes while 2 to 5 hold, the right index finger while 1, 3, 4 and 5 hold:
    // one finger left to strike, so every draw is known.
    StillOptions options;
    options.choice = HeldChoice::Chosen;
    options.chosen = {QList<int>{2, 3, 4, 5}, QList<int>{1, 3, 4, 5}};
    window.core().setOptions(options);
    window.core().setAnswerObserver(&recorder);
    window.show();
    window.core().Start();
    QVERIFY(!window.results()->isVisible());
    for (int f = 2; f <= 5; ++f)
        window.fingerPlayed({Side::Left, f}, 60, 0);
    for (int ms : {230, 260, 240}) {
        settle(m_app->timers, first, Side::Left);
        steady.ms += ms;
        window.fingerPlayed({Side::Left, 1}, 60, 0);
        window.fingerLetGo({Side::Left, 1}, 0);
    }
    QVERIFY(window.core().isFree(Side::Left));
    for (int f = 2; f <= 5; ++f)
        window.fingerLetGo({Side::Left, f}, 0); // nothing held: the free task's position
    settle(m_app->timers, first, Side::Left);
    steady.ms += 200;
    window.fingerPlayed({Side::Left, 1}, 60, 0);
    window.fingerLetGo({Side::Left, 1}, 0);

    for (int f : {1, 3, 4, 5})
        window.fingerPlayed({Side::Right, f}, 60, 0);
    settle(m_app->timers, first, Side::Right);
    window.fingerLetGo({Side::Right, 1}, 0); // a lift of the right thumb
    window.fingerPlayed({Side::Right, 1}, 60, 0);
    window.fingerPlayed({Side::Right, 2}, 60, 0);
    QTRY_VERIFY(window.results()->isVisible());
    QVERIFY(!window.picture()->isVisible());

    // What the window shows is what the history keeps: the left thumb's times as stored (the
    // settle timer's tick comes a little after the task went live, which moves them by as much).
    QList<std::pair<int, int>> bySeq; // the left hand's answers: seq, ms
    {
        HistoryStore store(path, HistoryStore::Access::ReadOnly);
        QVERIFY(store.open().ok);
        HistoryStore::Filter filter;
        filter.name = QStringLiteral("Ana");
        QVERIFY(store.forEachAnswer(filter, [&](const HistoryStore::AnswerRow& a) {
            if (a.hand == 0)
                bySeq.append({a.seq, a.ms});
            return true;
        }));
    }
    std::sort(bySeq.begin(), bySeq.end());
    QList<int> left;
    for (const auto& [seq, ms] : bySeq)
        left << ms;
    QCOMPARE(left.size(), 4);
    QList<int> held = left.mid(0, 3);
    std::sort(held.begin(), held.end());
    QVERIFY2(held[1] >= 240 && left[3] >= 200, qPrintable(QStringLiteral("%1").arg(held[1])));
    const QString text = window.results()->text();
    const QString row = QStringLiteral("<td>left</td><td align=center>1</td><td align=right>%1 ms</td><td align=right>%2 ms</td>"
                                       "<td align=right>%3%4 ms")
                            .arg(held[1])
                            .arg(left[3])
                            .arg(held[1] - left[3] >= 0 ? QStringLiteral("+") : QString())
                            .arg(held[1] - left[3]);
    QVERIFY2(text.contains(row), qPrintable(row + QLatin1Char('\n') + text));
    // Fingers 2 to 5 held three tasks and never let go.
    QVERIFY2(text.contains(QStringLiteral("<td>left</td><td align=center>3</td><td align=right>–</td><td align=right>–</td>"
                                          "<td align=right>–</td><td align=right>0.0</td>")),
             qPrintable(text));
    // The right thumb held once and lifted once.
    QVERIFY2(text.contains(QStringLiteral("<td>right</td><td align=center>1</td><td align=right>–</td><td align=right>–</td>"
                                          "<td align=right>–</td><td align=right>100.0</td>")),
             qPrintable(text));
    // The next Start puts the hands back.
    window.findChild<QAction*>(QStringLiteral("mnuStart"))->trigger();
    QVERIFY(!window.results()->isVisible());
    QVERIFY(window.picture()->isVisible());
}

void StillWindowTest::heldChoiceIsRememberedAndAnUnusableSetIgnored()
{
    QTemporaryDir config;
    const QString ini = config.filePath(QStringLiteral("practice.ini"));
    std::unique_ptr<ChoicesFile> stored;
    // Each window as at a start of the program: the file read afresh.
    const auto open = [this, &stored, &ini] {
        m_window.reset();
        stored = std::make_unique<ChoicesFile>(std::make_unique<QSettings>(ini, QSettings::IniFormat));
        m_app->context.userSettings = stored.get();
        m_window = std::make_unique<StillWindow>(m_app->context, *m_links, QString());
    };
    open();
    QCOMPARE(int(m_window->core().options().choice), int(HeldChoice::Neighbours)); // nothing kept yet

    // Chosen in the dialog as a pianist does: its own radio button and check boxes, then OK.
    QTimer::singleShot(0, m_window.get(), [] {
        auto* dialog = qobject_cast<HeldFingersDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QRadioButton*>(QStringLiteral("chosen"))->click();
        const QList<int> wanted[] = {{1, 2, 4}, {3, 4, 5}};
        for (int side = 0; side < 2; ++side) {
            for (int finger = 1; finger <= 5; ++finger) {
                auto* box = dialog->findChild<QCheckBox*>(
                    QStringLiteral("%1%2").arg(side == 0 ? QStringLiteral("left") : QStringLiteral("right")).arg(finger));
                if (box->isChecked() != wanted[side].contains(finger))
                    box->click();
            }
        }
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    m_window->findChild<QAction*>(QStringLiteral("mnuHeld"))->trigger();
    QCOMPARE(m_window->core().options().chosen[0], (QList<int>{1, 2, 4}));
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("stillFingers/held")).toString(),
             QStringLiteral("chosen"));

    // The next start of the program holds the same fingers.
    open();
    QCOMPARE(int(m_window->core().options().choice), int(HeldChoice::Chosen));
    QCOMPARE(m_window->core().options().chosen[0], (QList<int>{1, 2, 4}));
    QCOMPARE(m_window->core().options().chosen[1], (QList<int>{3, 4, 5}));

    // A set that would hold every finger, or none, is not taken: that hand holds the default.
    {
        QSettings edited(ini, QSettings::IniFormat);
        edited.setValue(QStringLiteral("stillFingers/leftHeld"), QStringLiteral("1,2,3,4,5"));
        edited.setValue(QStringLiteral("stillFingers/rightHeld"), QStringLiteral("x,9"));
    }
    open();
    QCOMPARE(m_window->core().options().chosen[0], (QList<int>{3, 5}));
    QCOMPARE(m_window->core().options().chosen[1], (QList<int>{3, 5}));
    m_window.reset();
    m_app->context.userSettings = nullptr;
}

QTEST_MAIN(StillWindowTest)
#include "widget_stillwindow.moc"

void StillWindowTest::fingertipsShowTheirLookAtEverySize()
{
    StillCore& core = m_window->core();
    core.Start();
    QWidget* canvas = m_window->canvas();
    const auto tip = [this](const char* name) { return m_window->findChild<QWidget*>(QLatin1String(name)); };
    const auto shown = [&](const char* name) { return tip(name)->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto pictureUnder = [&](const char* name) {
        const QRect r = tip(name)->geometry();
        QPixmap under(r.size());
        under.fill(canvas->palette().window().color());
        canvas->render(&under, QPoint(), QRegion(r), QWidget::DrawWindowBackground);
        return under.toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QColor striking(255, 150, 40), held(40, 90, 200), liftedEdge(190, 20, 20);
    // Each look is drawn ahead of time; what a fingertip shows must follow its look, not lag one behind.
    const auto check = [&](const char* when) {
        struct Case {
            const char* tip;
            int side, finger;
        };
        for (const Case& c : {Case{"fingertipL1", 0, 1}, Case{"fingertipL2", 0, 2}, Case{"fingertipL3", 0, 3}}) {
            const QImage image = shown(c.tip);
            const QString what = QStringLiteral("%1, %2").arg(QLatin1String(when), QLatin1String(c.tip));
            QVERIFY2(image.size() == tip(c.tip)->size(), qPrintable(what));
            switch (m_window->picture()->look(c.side, c.finger)) {
            case Look::Free:
                // The picture alone (drawn into another image, a gradient may round a level apart).
                QVERIFY2(largestDifference(image, pictureUnder(c.tip)) <= 6, qPrintable(what));
                break;
            case Look::Striking:
                QVERIFY2(pixelsNear(image, striking) > image.width(), qPrintable(what));
                break;
            case Look::Held:
            case Look::Missing:
                QVERIFY2(pixelsNear(image, held) > image.width() / 2, qPrintable(what));
                QVERIFY2(pixelsNear(image, striking) == 0 && pixelsNear(image, liftedEdge) == 0, qPrintable(what));
                break;
            case Look::Lifted:
                QVERIFY2(pixelsNear(image, liftedEdge) > image.width() / 2, qPrintable(what));
                QVERIFY2(pixelsNear(image, held) == 0, qPrintable(what));
                break;
            }
        }
    };
    // Placed where the canvas is now, however many sizes it went through while being shown.
    QTRY_VERIFY(canvas->width() >= 400);
    QTRY_VERIFY(tip("fingertipL1")->width() >= 20);
    check("started");
    sendKey(*m_window, QEvent::KeyPress, Qt::Key_V, 2000);
    QCOMPARE(m_window->picture()->look(0, 2), Look::Held);
    check("held");
    settle(m_app->timers, 0, Side::Left);
    QVERIFY(m_window->core().isArmed(Side::Left));
    sendKey(*m_window, QEvent::KeyRelease, Qt::Key_V, 3000);
    QTRY_COMPARE(m_window->picture()->look(0, 2), Look::Lifted);
    check("lifted");

    // A bigger window: the fingertips grow with the picture and keep their looks.
    const QSize before = tip("fingertipL1")->size();
    m_window->resize(m_window->size() * 3 / 2);
    QTRY_VERIFY(tip("fingertipL1")->width() > before.width());
    check("resized");
}
