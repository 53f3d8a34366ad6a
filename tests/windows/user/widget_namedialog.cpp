/*
 * Drives NameDialog with real key and mouse events to pin down how it records a user name in a
 * Module1 settings object. Each test gets a fresh Module1 and a fresh dialog owned by a throwaway
 * parent widget, so no name or focus state carries over between tests. Confirming with OK or
 * Return writes the box's text to UserName, stores an empty box as Anonymous, emits confirmed once
 * and hides the dialog without destroying it. Closing the window instead leaves the name alone and
 * deletes the dialog.
 */
#include "settings/Module1.h"
#include "windows/user/NameDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

class NameDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsEmptyNameBoxAndDefaultOk();
    void okStoresNameAndKeepsDialog_data();
    void okStoresNameAndKeepsDialog();
    void enterConfirmsTypedName();
    void secondConfirmationReplacesName();
    void closeBoxKeepsNameAndDestroysDialog();
    void nameBoxTakesFocusEachTimeShown();
    void modalDialogReturnsAfterOk();

private:
    // Looks the control up by object name on each call, so a renamed control yields null, which
    // showsEmptyNameBoxAndDefaultOk reports through its QVERIFY checks.
    QLineEdit* text1() const { return m_dialog->findChild<QLineEdit*>(QStringLiteral("Text1")); }
    QPushButton* okButton() const { return m_dialog->findChild<QPushButton*>(QStringLiteral("OKButton")); }

    Module1 m_settings;
    std::unique_ptr<QWidget> m_owner;
    // QPointer turns null once the dialog is deleted, which lets tests observe its destruction.
    QPointer<NameDialog> m_dialog;
};

void NameDialogTest::init()
{
    m_settings = Module1{};
    m_owner = std::make_unique<QWidget>();
    // The dialog is a child of m_owner, so resetting m_owner in cleanup deletes it too, unless a
    // test has already destroyed it.
    m_dialog = new NameDialog(m_settings, m_owner.get());
}

void NameDialogTest::cleanup()
{
    m_owner.reset();
}

void NameDialogTest::showsEmptyNameBoxAndDefaultOk()
{
    QCOMPARE(m_dialog->objectName(), QStringLiteral("frmLog"));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Enter your name to personify result log"));
    QVERIFY(text1());
    QVERIFY(text1()->text().isEmpty());
    QCOMPARE(text1()->font().pointSizeF(), 9.75);
    QVERIFY(okButton());
    QCOMPARE(okButton()->text(), QStringLiteral("OK"));
    QVERIFY(okButton()->isDefault());
    QVERIFY(!m_dialog->findChild<QPushButton*>(QStringLiteral("CancelButton")));
}

void NameDialogTest::okStoresNameAndKeepsDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("name") << "Ana Petrovic" << "Ana Petrovic";
    // An empty box is typed as nothing, and the dialog substitutes Anonymous, so UserName is never
    // left empty.
    QTest::newRow("empty box is anonymous") << "" << "Anonymous";
    // Only an empty box counts as no name.
    QTest::newRow("spaces stay as typed") << "   " << "   ";
}

void NameDialogTest::okStoresNameAndKeepsDialog()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    QSignalSpy confirmed(m_dialog.data(), &NameDialog::confirmed);
    m_dialog->show();
    QTest::keyClicks(text1(), typed);
    QTest::mouseClick(okButton(), Qt::LeftButton);

    QCOMPARE(m_settings.UserName, stored);
    QCOMPARE(confirmed.count(), 1);
    QVERIFY(!m_dialog->isVisible());
    // qWait processes pending events, including deferred deletes, so a deleteLater queued by OK
    // would run here before the dialog's survival is checked.
    QTest::qWait(0);
    QVERIFY(m_dialog);
    QCOMPARE(text1()->text(), typed);
}

void NameDialogTest::enterConfirmsTypedName()
{
    QSignalSpy confirmed(m_dialog.data(), &NameDialog::confirmed);
    m_dialog->show();
    QTest::keyClicks(text1(), QStringLiteral("Ana"));
    QTest::keyClick(text1(), Qt::Key_Return);

    QCOMPARE(m_settings.UserName, QStringLiteral("Ana"));
    QCOMPARE(confirmed.count(), 1);
    QVERIFY(!m_dialog->isVisible());
}

void NameDialogTest::secondConfirmationReplacesName()
{
    m_dialog->show();
    QTest::keyClicks(text1(), QStringLiteral("Ana"));
    QTest::mouseClick(okButton(), Qt::LeftButton);
    QCOMPARE(m_settings.UserName, QStringLiteral("Ana"));

    m_dialog->show();
    // The box keeps its text across hide and show, so it must be cleared for the next confirmation
    // to store Anonymous.
    QCOMPARE(text1()->text(), QStringLiteral("Ana"));
    text1()->clear();
    QTest::mouseClick(okButton(), Qt::LeftButton);
    QCOMPARE(m_settings.UserName, QStringLiteral("Anonymous"));

    m_dialog->show();
    QTest::keyClicks(text1(), QStringLiteral("Bob"));
    QTest::mouseClick(okButton(), Qt::LeftButton);
    QCOMPARE(m_settings.UserName, QStringLiteral("Bob"));
}

void NameDialogTest::closeBoxKeepsNameAndDestroysDialog()
{
    m_settings.UserName = QStringLiteral("Ana");
    QSignalSpy confirmed(m_dialog.data(), &NameDialog::confirmed);
    m_dialog->show();
    QTest::keyClicks(text1(), QStringLiteral("Bob"));
    // close() returns true when the close is accepted; the dialog is then destroyed
    // asynchronously, hence QTRY_VERIFY polling the QPointer.
    QVERIFY(m_dialog->close());

    QTRY_VERIFY(m_dialog.isNull());
    QCOMPARE(m_settings.UserName, QStringLiteral("Ana"));
    QCOMPARE(confirmed.count(), 0);
}

void NameDialogTest::nameBoxTakesFocusEachTimeShown()
{
    // The offscreen platform does not activate windows, so this checks the dialog's focus
    // widget: the control that receives the keys once the dialog is active.
    m_dialog->show();
    QCOMPARE(m_dialog->focusWidget(), text1());

    // OK had the focus when the dialog was last left; the name box takes it back.
    okButton()->setFocus();
    QCOMPARE(m_dialog->focusWidget(), okButton());
    QTest::mouseClick(okButton(), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    m_dialog->show();
    QCOMPARE(m_dialog->focusWidget(), text1());
}

void NameDialogTest::modalDialogReturnsAfterOk()
{
    QSignalSpy confirmed(m_dialog.data(), &NameDialog::confirmed);
    // The timer fires only once exec() runs its own event loop, so the keys reach the modal
    // dialog; Return must end exec() or the test never returns.
    QTimer::singleShot(0, m_dialog, [this] {
        QTest::keyClicks(text1(), QStringLiteral("Ana"));
        QTest::keyClick(text1(), Qt::Key_Return);
    });
    m_dialog->exec();

    QCOMPARE(m_settings.UserName, QStringLiteral("Ana"));
    QCOMPARE(confirmed.count(), 1);
    QTest::qWait(0);
    QVERIFY(m_dialog);
}

QTEST_MAIN(NameDialogTest)
#include "widget_namedialog.moc"
