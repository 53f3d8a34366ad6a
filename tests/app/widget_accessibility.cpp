// What a screen reader is told: every control and every label that carries information, in
// every window, has an accessible name and a description, and the changing ones (finger digits,
// scores, points on offer) say what they show now. The desktop's high-contrast palette is
// followed, and hands and fingers are never told apart by colour alone.

#include "kit/DesignCanvas.h"
#include "kit/Translations.h"
#include "support/EveryWindow.h"
#include "support/WindowWalk.h"
#include "windows/piano/KeyboardPicture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

namespace {

QString accessibleText(QWidget* w, QAccessible::Text which)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(which).trimmed() : QString();
}

bool isBuddy(const QLabel* label)
{
    return label->buddy() != nullptr;
}

// The widgets a user meets as one thing: controls, labels with something to say, pictures.
// Containers, scroll bars, a table's headers and a label's mere punctuation ("+") are parts of
// something else; a label that names the control beside it (its buddy) is that control's name.
bool carriesInformation(QWidget* w)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    if (w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QFrame::staticMetaObject
        || qobject_cast<QScrollBar*>(w) || qobject_cast<QHeaderView*>(w) || qobject_cast<QScrollArea*>(w)
        || qobject_cast<QDialogButtonBox*>(w) || qobject_cast<QStackedWidget*>(w) || qobject_cast<QGroupBox*>(w)
        || qobject_cast<DesignCanvas*>(w) || qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w))
        return false;
    if (w->parentWidget() && (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractItemView*>(w->parentWidget())))
        return false; // a box's own line edit, a table's corner button
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (isBuddy(label))
            return false;
        const QString text = asDrawn(label->text());
        const bool picture = !label->pixmap().isNull() || !label->picture().isNull() || label->movie();
        return picture || text.contains(QRegularExpression(QStringLiteral("[\\p{L}\\p{N}]")));
    }
    return true;
}

QStringList unnamed(QWidget* window)
{
    QStringList missing;
    QList<QWidget*> widgets{window};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisibleTo(window) && !w->isWindow())
            widgets << w;
    }
    for (QWidget* w : std::as_const(widgets)) {
        if (!carriesInformation(w))
            continue;
        const QString where = windowwalk::nameOf(w) + QStringLiteral(" (") + QLatin1String(w->metaObject()->className()) + QLatin1Char(')');
        if (accessibleText(w, QAccessible::Name).isEmpty())
            missing << where + QStringLiteral(" has no accessible name");
        // A window is named by its title; what it holds describes it.
        if (!w->isWindow() && accessibleText(w, QAccessible::Description).isEmpty())
            missing << where + QStringLiteral(" has no accessible description");
    }
    return missing;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { installTranslations(QLocale::c()); }
    void everyControlHasANameAndADescription_data();
    void everyControlHasANameAndADescription();
    void fingerDigitsAndScoresSayWhatTheyShow();
    void plainColoursForHighContrastAndDarkPalettes_data();
    void plainColoursForHighContrastAndDarkPalettes();
    void theExerciseWindowsFollowTheDesktopsPalette();
};

void AccessibilityTest::everyControlHasANameAndADescription_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ru") << QStringLiteral("ru");
}

void AccessibilityTest::everyControlHasANameAndADescription()
{
    QFETCH(QString, language);
    installTranslations(QLocale(language));
    EveryWindow every;
    QStringList problems;
    int checked = 0;
    for (QWidget* window : every.all()) {
        QVERIFY2(EveryWindow::show(window), qPrintable(window->objectName()));
        for (QWidget* w : window->findChildren<QWidget*>())
            checked += w->isVisibleTo(window) && carriesInformation(w);
        problems << unnamed(window);
        window->hide();
    }
    QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
    for (const QString& problem : std::as_const(problems))
        qInfo().noquote() << problem;
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 without a name or description (listed above)").arg(problems.size())));
}

void AccessibilityTest::fingerDigitsAndScoresSayWhatTheyShow()
{
    EveryWindow every;
    for (ExerciseWindow* window : every.exerciseWindows()) {
        QVERIFY(EveryWindow::show(window));
        const struct {
            const char* label;
            const char* says; // in its accessible name
        } labels[] = {{"Label1", "Left"}, {"Label2", "Right"}, {"lbllRezultat", "Left"}, {"lbldRezultat", "Right"},
                      {"lbllpoeni", "Left"}, {"lbldpoeni", "Right"}, {"lblRezultat", "Total"}};
        for (const auto& [name, says] : labels) {
            auto* label = window->findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(label || QByteArray(name) != "Label1", qPrintable(window->objectName()));
            if (!label) // an exercise without this display
                continue;
            // What the label shows now is in what the reader says, and its name says whose it is.
            const QString description = accessibleText(label, QAccessible::Description);
            QVERIFY2(description.contains(label->text()), qPrintable(QStringLiteral("%1: \"%2\" for \"%3\"").arg(QLatin1String(name), description, label->text())));
            const QString accessibleName = accessibleText(label, QAccessible::Name);
            QVERIFY2(accessibleName.contains(QLatin1String(says)), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), accessibleName)));
        }
        // A run goes on: the digits change, and so does what is read out.
        auto* finger = window->findChild<QLabel*>(QStringLiteral("Label1"));
        const QString before = finger->text();
        window->canvas()->setText(QStringLiteral("Label1"), before == QLatin1String("3") ? QStringLiteral("4") : QStringLiteral("3"));
        QVERIFY(accessibleText(finger, QAccessible::Description).contains(finger->text()));
        window->hide();
    }
}

void AccessibilityTest::plainColoursForHighContrastAndDarkPalettes_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("plain");
    QTest::newRow("Qt's own light palette") << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << false;
    QTest::newRow("a light desktop theme") << QColor(0xf6, 0xf5, 0xf4) << QColor(0x2e, 0x34, 0x36) << false;
    QTest::newRow("high contrast, black on white") << QColor(Qt::white) << QColor(Qt::black) << true;
    QTest::newRow("high contrast, white on black") << QColor(Qt::black) << QColor(Qt::white) << true;
    QTest::newRow("a dark theme") << QColor(0x2b, 0x2b, 0x2b) << QColor(0xee, 0xee, 0xee) << true;
}

void AccessibilityTest::plainColoursForHighContrastAndDarkPalettes()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(bool, plain);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    QCOMPARE(prefersPlainColours(palette), plain);
}

void AccessibilityTest::theExerciseWindowsFollowTheDesktopsPalette()
{
    const QPalette before = QApplication::palette();
    EveryWindow every;
    ExerciseWindow* window = &every.exercises->random();
    QVERIFY(EveryWindow::show(window));
    DesignCanvas* canvas = window->canvas();
    auto* finger = window->findChild<QLabel*>(QStringLiteral("Label1"));
    auto* title = window->findChild<QLabel*>(QStringLiteral("Label7"));
    const auto corner = [canvas] { return canvas->grab().toImage().pixelColor(2, 2); };
    QVERIFY(!canvas->isPlain());
    QCOMPARE(finger->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(title->graphicsEffect());
    const QColor picture = corner();

    // The desktop switches to high contrast while the window is open: the picture goes, the texts
    // take the palette's colours, the orange title its text colour without a shadow.
    QPalette contrast(QColor(Qt::black));
    contrast.setColor(QPalette::Window, Qt::black);
    contrast.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(contrast);
    QTRY_VERIFY(canvas->isPlain());
    QCOMPARE(corner(), QColor(Qt::black));
    QCOMPARE(finger->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(!title->graphicsEffect());

    // And back: the picture and the design's colours again.
    QApplication::setPalette(before);
    QTRY_VERIFY(!canvas->isPlain());
    QCOMPARE(corner(), picture);
    QCOMPARE(finger->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(title->graphicsEffect());
}

QTEST_MAIN(AccessibilityTest)
#include "widget_accessibility.moc"
