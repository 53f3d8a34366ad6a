#include "settings/Module1.h"
#include "windows/dialogs/CountDialog.h"
#include "windows/dialogs/FingerCombinationDialog.h"
#include "windows/dialogs/LevelDialog.h"
#include "cores/exercise/Side.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(LevelDialog::Kind)
Q_DECLARE_METATYPE(CountKind)

namespace {

// Values no dialog writes, so a stray write shows.
constexpr auto kUntouched = "9";
constexpr qint16 kUntouchedCount = -1;

QRadioButton* option(QWidget* dialog, int number)
{
    return dialog->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(number));
}

QPushButton* button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

int checkedOption(QWidget* dialog)
{
    for (int i = 1; option(dialog, i); ++i) {
        if (option(dialog, i)->isChecked())
            return i;
    }
    return 0;
}

QStringList optionCaptions(QWidget* dialog)
{
    QStringList captions;
    for (int i = 1; option(dialog, i); ++i)
        captions << option(dialog, i)->text();
    return captions;
}

QComboBox* combo(QWidget* dialog)
{
    return dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
}

void typeIntoBox(QWidget* dialog, const QString& text)
{
    QLineEdit* edit = combo(dialog)->lineEdit();
    // Typed as a user types: into the focused box of the active dialog, where completion acts.
    QApplication::setActiveWindow(dialog);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Answers every message box that comes up while it lives, keeping its text.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void combinationDialogStartsOnAllFiveFingers_data();
    void combinationDialogStartsOnAllFiveFingers();
    void combinationOkWritesChosenRunForItsHandOnly_data();
    void combinationOkWritesChosenRunForItsHandOnly();
    void combinationCancelKeepsSelectionButWritesNothing();
    void combinationCloseBoxDestroysDialogWithoutWriting();
    void modalCombinationDialogSurvivesOkAndCancel();

    void levelDialogStartsOnIntermediate_data();
    void levelDialogStartsOnIntermediate();
    void levelOkSetsChosenIntervalAndCloses_data();
    void levelOkSetsChosenIntervalAndCloses();
    void levelCancelOrCloseBoxSetsNothing_data();
    void levelCancelOrCloseBoxSetsNothing();
    void modalLevelDialogIsGoneAfterOk();

    void countDialogShowsItsKind_data();
    void countDialogShowsItsKind();
    void countOkStoresBoxNumberForBothHands_data();
    void countOkStoresBoxNumberForBothHands();
    void countOutOfRangeIsRefusedAndDialogStays();
    void countCancelOrCloseBoxAfterTypingWritesNothing_data();
    void countCancelOrCloseBoxAfterTypingWritesNothing();

    void escapeClosesNoDialog_data();
    void escapeClosesNoDialog();

private:
    void presetSettings();

    Module1 m_settings;
    std::unique_ptr<QWidget> m_owner;
};

void DialogsTest::init()
{
    m_settings = Module1{};
    m_settings.LeftFingerSpan = m_settings.LeftFirstFinger = QLatin1String(kUntouched);
    m_settings.RightFingerSpan = m_settings.RightFirstFinger = QLatin1String(kUntouched);
    m_settings.LeftTaskCount = m_settings.RightTaskCount = kUntouchedCount;
    m_settings.LeftSequenceCount = m_settings.RightSequenceCount = kUntouchedCount;
    // The exercise window that owns the dialogs; deleting it deletes any dialog kept.
    m_owner = std::make_unique<QWidget>();
}

void DialogsTest::cleanup()
{
    m_owner.reset();
}

void DialogsTest::combinationDialogStartsOnAllFiveFingers_data()
{
    QTest::addColumn<Side>("hand");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("left") << Side::Left << "frmLkomb" << "Left hand finger combinations";
    QTest::newRow("right") << Side::Right << "frmDkomb" << "Right hand finger combinations";
}

void DialogsTest::combinationDialogStartsOnAllFiveFingers()
{
    QFETCH(Side, hand);
    QFETCH(QString, name);
    QFETCH(QString, caption);

    auto* dialog = new FingerCombinationDialog(hand, m_settings, m_owner.get());
    QCOMPARE(dialog->objectName(), name);
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(optionCaptions(dialog), (QStringList{"1,2,3,4,5", "1,2,3,4", "2,3,4,5", "1,2,3", "2,3,4", "3,4,5",
                                                  "1,2", "2,3", "3,4", "4,5"}));
    QCOMPARE(checkedOption(dialog), 1);
    // The client area is 6030 x 3195 twips; "4,5" stands at 600/2400 twips.
    QCOMPARE(dialog->size(), QSize(402, 213));
    QCOMPARE(option(dialog, 10)->geometry(), QRect(40, 160, 81, 33));
    for (const char* buttonName : {"OKButton", "CancelButton"}) {
        QPushButton* b = button(dialog, buttonName);
        QVERIFY2(b, buttonName);
        // Neither is the Enter button.
        QVERIFY(!b->isDefault());
        QVERIFY(!b->autoDefault());
    }
    QCOMPARE(button(dialog, "OKButton")->text(), QStringLiteral("OK"));
    QCOMPARE(button(dialog, "CancelButton")->text(), QStringLiteral("Cancel"));
}

void DialogsTest::combinationOkWritesChosenRunForItsHandOnly_data()
{
    QTest::addColumn<Side>("hand");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("first");

    const char* captions[] = {"1,2,3,4,5", "1,2,3,4", "2,3,4,5", "1,2,3", "2,3,4", "3,4,5", "1,2", "2,3", "3,4", "4,5"};
    const char* spans[] = {"5", "4", "4", "3", "3", "3", "2", "2", "2", "2"};
    const char* firsts[] = {"1", "1", "2", "1", "2", "3", "1", "2", "3", "4"};
    for (int i = 0; i < 10; ++i) {
        QTest::addRow("left %s", captions[i]) << Side::Left << i + 1 << spans[i] << firsts[i];
    }
    QTest::newRow("right 2,3,4") << Side::Right << 5 << "3" << "2";
    QTest::newRow("right 4,5") << Side::Right << 10 << "2" << "4";
    QTest::newRow("right untouched") << Side::Right << 1 << "5" << "1";
}

void DialogsTest::combinationOkWritesChosenRunForItsHandOnly()
{
    QFETCH(Side, hand);
    QFETCH(int, chosen);
    QFETCH(QString, span);
    QFETCH(QString, first);

    QPointer<FingerCombinationDialog> dialog = new FingerCombinationDialog(hand, m_settings, m_owner.get());
    dialog->show();
    click(option(dialog, chosen));
    click(button(dialog, "OKButton"));

    const bool left = hand == Side::Left;
    QCOMPARE(left ? m_settings.LeftFingerSpan : m_settings.RightFingerSpan, span);
    QCOMPARE(left ? m_settings.LeftFirstFinger : m_settings.RightFirstFinger, first);
    QCOMPARE(left ? m_settings.RightFingerSpan : m_settings.LeftFingerSpan, QLatin1String(kUntouched));
    QCOMPARE(left ? m_settings.RightFirstFinger : m_settings.LeftFirstFinger, QLatin1String(kUntouched));
    QVERIFY(!dialog->isVisible());
    QTest::qWait(0);
    QVERIFY(dialog);
}

void DialogsTest::combinationCancelKeepsSelectionButWritesNothing()
{
    // The window keeps the dialog and only hides it, so a choice left with Cancel is still
    // on screen next time although the settings never saw it.
    QPointer<FingerCombinationDialog> dialog = new FingerCombinationDialog(Side::Left, m_settings, m_owner.get());
    dialog->show();
    click(option(dialog, 7)); // "1,2"
    click(button(dialog, "CancelButton"));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_settings.LeftFingerSpan, QLatin1String(kUntouched));
    QCOMPARE(m_settings.LeftFirstFinger, QLatin1String(kUntouched));

    QTest::qWait(0);
    QVERIFY(dialog);
    dialog->show();
    QCOMPARE(checkedOption(dialog), 7);
    click(button(dialog, "OKButton"));
    QCOMPARE(m_settings.LeftFingerSpan, QStringLiteral("2"));
    QCOMPARE(m_settings.LeftFirstFinger, QStringLiteral("1"));
}

void DialogsTest::combinationCloseBoxDestroysDialogWithoutWriting()
{
    QPointer<FingerCombinationDialog> dialog = new FingerCombinationDialog(Side::Right, m_settings, m_owner.get());
    dialog->show();
    click(option(dialog, 10));
    QVERIFY(dialog->close());

    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(m_settings.RightFingerSpan, QLatin1String(kUntouched));
    QCOMPARE(m_settings.RightFirstFinger, QLatin1String(kUntouched));
    QVERIFY(m_owner->findChildren<FingerCombinationDialog*>().isEmpty());
}

void DialogsTest::modalCombinationDialogSurvivesOkAndCancel()
{
    // exec() deletes a dialog marked delete-on-close whenever it returns; this one must live on.
    QPointer<FingerCombinationDialog> dialog = new FingerCombinationDialog(Side::Left, m_settings, m_owner.get());
    QTimer::singleShot(0, dialog, [dialog] {
        click(option(dialog, 8)); // "2,3"
        click(button(dialog, "OKButton"));
    });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QTest::qWait(0);
    QVERIFY(dialog);
    QCOMPARE(m_settings.LeftFingerSpan, QStringLiteral("2"));
    QCOMPARE(m_settings.LeftFirstFinger, QStringLiteral("2"));

    QTimer::singleShot(0, dialog, [dialog] { click(button(dialog, "CancelButton")); });
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QTest::qWait(0);
    QVERIFY(dialog);
    QCOMPARE(checkedOption(dialog), 8);

    QTimer::singleShot(0, dialog, [dialog] { dialog->close(); });
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QTRY_VERIFY(dialog.isNull());
}

void DialogsTest::levelDialogStartsOnIntermediate_data()
{
    QTest::addColumn<LevelDialog::Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("random test") << LevelDialog::Kind::Level << "frmLevel";
    QTest::newRow("memory test") << LevelDialog::Kind::LevelMem << "frmLevelMem";
}

void DialogsTest::levelDialogStartsOnIntermediate()
{
    QFETCH(LevelDialog::Kind, kind);
    QFETCH(QString, name);

    auto* dialog = new LevelDialog(kind, [](int) {}, m_owner.get());
    QCOMPARE(dialog->objectName(), name);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Select level for the test"));
    QCOMPARE(optionCaptions(dialog),
             (QStringList{"Absolute beginner", "Beginner", "Intermediate", "Advanced", "Pro"}));
    QCOMPARE(checkedOption(dialog), 3);
    // 3630 x 2715 twips, wider where the options' captions need it (every text's room is checked
    // in widget_textfits).
    QVERIFY(dialog->width() >= 242);
    QCOMPARE(dialog->height(), 181);
    for (const char* buttonName : {"OKButton", "CancelButton"}) {
        QPushButton* b = button(dialog, buttonName);
        QVERIFY2(b, buttonName);
        QVERIFY(!b->isDefault());
        QVERIFY(!b->autoDefault());
    }
}

void DialogsTest::levelOkSetsChosenIntervalAndCloses_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("Absolute beginner") << 1 << 3000;
    QTest::newRow("Beginner") << 2 << 2000;
    QTest::newRow("Intermediate, as opened") << 3 << 1000;
    QTest::newRow("Advanced") << 4 << 700;
    QTest::newRow("Pro") << 5 << 400;
}

void DialogsTest::levelOkSetsChosenIntervalAndCloses()
{
    QFETCH(int, chosen);
    QFETCH(int, milliseconds);

    std::vector<int> intervals;
    QPointer<LevelDialog> dialog = new LevelDialog(
        LevelDialog::Kind::Level, [&intervals](int ms) { intervals.push_back(ms); }, m_owner.get());
    dialog->show(); // modeless, as from the sequential window
    click(option(dialog, chosen));
    click(button(dialog, "OKButton"));

    QCOMPARE(intervals, std::vector<int>{milliseconds});
    QTRY_VERIFY(dialog.isNull());
}

void DialogsTest::levelCancelOrCloseBoxSetsNothing_data()
{
    QTest::addColumn<bool>("viaCloseBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void DialogsTest::levelCancelOrCloseBoxSetsNothing()
{
    QFETCH(bool, viaCloseBox);

    int calls = 0;
    QPointer<LevelDialog> dialog =
        new LevelDialog(LevelDialog::Kind::LevelMem, [&calls](int) { ++calls; }, m_owner.get());
    dialog->show();
    click(option(dialog, 2)); // "Beginner"
    if (viaCloseBox)
        QVERIFY(dialog->close());
    else
        click(button(dialog, "CancelButton"));

    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(calls, 0);
}

void DialogsTest::modalLevelDialogIsGoneAfterOk()
{
    std::vector<int> intervals;
    QPointer<LevelDialog> dialog = new LevelDialog(
        LevelDialog::Kind::Level, [&intervals](int ms) { intervals.push_back(ms); }, m_owner.get());
    QTimer::singleShot(0, dialog, [dialog] { click(button(dialog, "OKButton")); });
    dialog->exec();

    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(intervals, std::vector<int>{1000});
}

void DialogsTest::countDialogShowsItsKind_data()
{
    QTest::addColumn<CountKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("listStep");

    QTest::newRow("tasks") << CountKind::Tasks << "frmNumRand" << "Choose number of tasks"
                           << "Choose number of tasks for each hand from list :" << "20" << 10;
    QTest::newRow("sequences") << CountKind::Sequences << "frmNumSeq" << "Choose number of sequences"
                               << "Choose number of sequences :" << "8" << 4;
    QTest::newRow("memory tasks") << CountKind::MemoryTasks << "frmNumSeqMem"
                                  << "Choose number of memory tasks" << "Choose number of memory tasks :" << "8" << 4;
}

void DialogsTest::countDialogShowsItsKind()
{
    QFETCH(CountKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    QFETCH(QString, boxText);
    QFETCH(int, listStep);

    auto* dialog = new CountDialog(kind, m_settings, m_owner.get());
    QCOMPARE(dialog->objectName(), name);
    QCOMPARE(dialog->windowTitle(), caption);
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label);
    QCOMPARE(label->text(), prompt);
    QComboBox* box = combo(dialog);
    QVERIFY(box);
    QVERIFY(box->isEditable());
    QCOMPARE(box->currentText(), boxText);
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    QStringList expectedList;
    for (int i = 1; i <= 10; ++i)
        expectedList << QString::number(i * listStep);
    QCOMPARE(list, expectedList);
    for (const char* buttonName : {"OKButton", "CancelButton"}) {
        QPushButton* b = button(dialog, buttonName);
        QVERIFY2(b, buttonName);
        QVERIFY(!b->isDefault());
        QVERIFY(!b->autoDefault());
    }

    // A window's load copies the number in a new dialog's box.
    QCOMPARE(initialCountText(kind), boxText);
    QCOMPARE(int(initialCount(kind)), boxText.toInt());
}

void DialogsTest::countOkStoresBoxNumberForBothHands_data()
{
    QTest::addColumn<CountKind>("kind");
    QTest::addColumn<int>("pickedIndex"); // -1: typed instead
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");

    QTest::newRow("tasks as opened") << CountKind::Tasks << -1 << QString() << 20;
    QTest::newRow("tasks picked 50") << CountKind::Tasks << 4 << QString() << 50;
    QTest::newRow("tasks typed 35") << CountKind::Tasks << -1 << "35" << 35;
    // A number that begins a list entry must not be completed to that entry.
    QTest::newRow("tasks typed 3, not 30") << CountKind::Tasks << -1 << "3" << 3;
    QTest::newRow("sequences typed 1, not 12") << CountKind::Sequences << -1 << "1" << 1;
    QTest::newRow("tasks typed 12abc") << CountKind::Tasks << -1 << "12abc" << 12;
    QTest::newRow("tasks typed letters") << CountKind::Tasks << -1 << "abc" << 0;
    QTest::newRow("tasks typed 7.5") << CountKind::Tasks << -1 << "7.5" << 8;
    QTest::newRow("sequences picked 16") << CountKind::Sequences << 3 << QString() << 16;
    QTest::newRow("sequences typed negative") << CountKind::Sequences << -1 << "-4" << -4;
    QTest::newRow("memory tasks picked 16") << CountKind::MemoryTasks << 3 << QString() << 16;
    QTest::newRow("memory tasks typed 6.5") << CountKind::MemoryTasks << -1 << "6.5" << 6;
}

void DialogsTest::countOkStoresBoxNumberForBothHands()
{
    QFETCH(CountKind, kind);
    QFETCH(int, pickedIndex);
    QFETCH(QString, typed);
    QFETCH(int, expected);

    QPointer<CountDialog> dialog = new CountDialog(kind, m_settings, m_owner.get());
    dialog->show();
    if (pickedIndex >= 0)
        combo(dialog)->setCurrentIndex(pickedIndex);
    else if (!typed.isNull())
        typeIntoBox(dialog, typed);
    click(button(dialog, "OKButton"));

    const bool tasks = kind == CountKind::Tasks;
    const Module1& s = m_settings;
    QCOMPARE(int(tasks ? s.LeftTaskCount : s.LeftSequenceCount), expected);
    QCOMPARE(int(tasks ? s.RightTaskCount : s.RightSequenceCount), expected);
    QCOMPARE(tasks ? s.LeftSequenceCount : s.LeftTaskCount, kUntouchedCount);
    QCOMPARE(tasks ? s.RightSequenceCount : s.RightTaskCount, kUntouchedCount);
    // Gone, so the next opening shows the initial text again.
    QTRY_VERIFY(dialog.isNull());
}

void DialogsTest::countOutOfRangeIsRefusedAndDialogStays()
{
    // The counts are 16-bit: 40000 would otherwise turn into a nonsense count.
    QPointer<CountDialog> dialog = new CountDialog(CountKind::Tasks, m_settings, m_owner.get());
    MessageBoxAnswerer answerer;
    bool stayedOpen = false;
    QTimer::singleShot(0, dialog, [&] {
        typeIntoBox(dialog, QStringLiteral("40000"));
        click(button(dialog, "OKButton"));
        stayedOpen = dialog && dialog->isVisible();
        typeIntoBox(dialog, QStringLiteral("60"));
        click(button(dialog, "OKButton"));
    });
    dialog->exec();

    QVERIFY(stayedOpen);
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts.first().contains(QLatin1String("-32768"))
                 && answerer.texts.first().contains(QLatin1String("32767")),
             qPrintable(answerer.texts.first()));
    QCOMPARE(m_settings.LeftTaskCount, qint16(60));
    QCOMPARE(m_settings.RightTaskCount, qint16(60));
    QTRY_VERIFY(dialog.isNull());
}

void DialogsTest::countCancelOrCloseBoxAfterTypingWritesNothing_data()
{
    QTest::addColumn<bool>("viaCloseBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void DialogsTest::countCancelOrCloseBoxAfterTypingWritesNothing()
{
    QFETCH(bool, viaCloseBox);

    QPointer<CountDialog> dialog = new CountDialog(CountKind::Sequences, m_settings, m_owner.get());
    dialog->show();
    typeIntoBox(dialog, QStringLiteral("35"));
    if (viaCloseBox)
        QVERIFY(dialog->close());
    else
        click(button(dialog, "CancelButton"));

    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(m_settings.LeftSequenceCount, kUntouchedCount);
    QCOMPARE(m_settings.RightSequenceCount, kUntouchedCount);
}

void DialogsTest::escapeClosesNoDialog_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("finger combinations") << 0;
    QTest::newRow("level") << 1;
    QTest::newRow("count") << 2;
}

void DialogsTest::escapeClosesNoDialog()
{
    // None of the dialogs has a cancel button in the Esc sense; for the combination dialogs
    // closing would even throw away the selection.
    QFETCH(int, which);

    QPointer<QDialog> dialog;
    if (which == 0)
        dialog = new FingerCombinationDialog(Side::Left, m_settings, m_owner.get());
    else if (which == 1)
        dialog = new LevelDialog(LevelDialog::Kind::Level, [](int) {}, m_owner.get());
    else
        dialog = new CountDialog(CountKind::Tasks, m_settings, m_owner.get());
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Keys go to the focused control first and reach the dialog only when it passes them on.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : dialog.data(), Qt::Key_Escape);
    QTest::qWait(0);

    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
}

QTEST_MAIN(DialogsTest)
#include "widget_dialogs.moc"
