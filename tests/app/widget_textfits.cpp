// Every text of every dialog and window against the room it is given, in the face that stands in
// for the design's: what the font metrics say the text needs, held against the widget's geometry.

#include "windows/dialogs/CountDialog.h"
#include "windows/dialogs/FingerCombinationDialog.h"
#include "windows/dialogs/LevelDialog.h"
#include "windows/info/AboutDialog.h"
#include "windows/info/KeyLayoutWindow.h"
#include "windows/memory/MemoryWindow.h"
#include "windows/random/RandomWindow.h"
#include "windows/sequential/ChoosePracticeDialog.h"
#include "windows/sequential/SequentialWindow.h"
#include "support/AppFixture.h"
#include "support/EveryWindow.h"
#include "app/ExerciseWindows.h"
#include "kit/Translations.h"
#include "support/TestPaths.h"
#include "windows/user/NameDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

QString shownText(QString text)
{
    // A mnemonic's ampersand is not drawn; a doubled one is drawn once.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(1), QLatin1Char('&'));
}

// The x where a one-line label's text begins, by its alignment.
int textLeft(const QLabel* label)
{
    const QRect room = label->contentsRect();
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const int offset = a & Qt::AlignHCenter ? (room.width() - width) / 2 : a & Qt::AlignRight ? room.width() - width : 0;
    return label->x() + room.left() + offset;
}

// What does not fit in `w` and its children, one line each.
QStringList cutTexts(const QWidget* top)
{
    QStringList cut;
    const auto name = [](const QWidget* w) { return w->window()->objectName() + QLatin1Char('/') + w->objectName(); };
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top))
            continue;
        const QFontMetrics fm = w->fontMetrics();
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            const QString text = shownText(label->text());
            if (label->wordWrap()) {
                // Laid out from the top: centred in the tall rectangle, a line's fractional height
                // would round to a pixel more than it takes.
                const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 10000),
                                                     Qt::TextWordWrap | (label->alignment() & Qt::AlignHorizontal_Mask), text);
                if (needed.height() > room.height() || needed.width() > room.width())
                    cut << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6").arg(name(w), text).arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
            } else {
                const int needed = fm.horizontalAdvance(text);
                if (needed > room.width() || fm.height() > room.height())
                    cut << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6").arg(name(w), text).arg(needed).arg(fm.height()).arg(room.width()).arg(room.height());
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            // The text's extent, and what the style puts around it (indicator, margins, frame).
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QSize text = fm.size(Qt::TextShowMnemonic, button->text());
            const auto type = qobject_cast<const QRadioButton*>(w) ? QStyle::CT_RadioButton : QStyle::CT_PushButton;
            const QSize needed = w->style()->sizeFromContents(type, &option, text, w);
            if (needed.width() > w->width() || text.height() > w->height())
                cut << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6").arg(name(w), shownText(button->text())).arg(needed.width()).arg(text.height()).arg(w->width()).arg(w->height());
        } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            const int room = list->viewport()->width();
            for (int row = 0; row < list->count(); ++row) {
                const int needed = list->fontMetrics().horizontalAdvance(list->item(row)->text());
                if (needed > room)
                    cut << QStringLiteral("%1 row %2 needs %3, has %4").arg(name(w)).arg(row).arg(needed).arg(room);
            }
            if (list->horizontalScrollBar()->isVisibleTo(top))
                cut << QStringLiteral("%1 shows a horizontal scroll bar").arg(name(w));
        }
    }
    return cut;
}

// Controls of a dialog that lie on one another (a prompt running into its box).
QStringList overlaps(const QWidget* dialog)
{
    QStringList found;
    QList<const QWidget*> controls;
    for (const QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisibleTo(dialog) && !w->isWindow())
            controls << w;
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            // Options of a column may share a pixel row by design; a text running into a box does not.
            const QRect both = controls[i]->geometry().intersected(controls[j]->geometry());
            if (both.width() > 2 && both.height() > 2)
                found << controls[i]->objectName() + QStringLiteral(" on ") + controls[j]->objectName();
        }
    }
    return found;
}

} // namespace

class TextFitsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { installTranslations(QLocale::c()); }
    void noDialogCutsATextOrItsTitle_data();
    void noDialogCutsATextOrItsTitle();
    void noExerciseWindowCutsALabel_data();
    void noExerciseWindowCutsALabel();
    void pointsOnOfferReadApartFromThePlus();
    void keyDispositionKeepsTheExerciseInSight_data();
    void keyDispositionKeepsTheExerciseInSight();
};

void TextFitsTest::noDialogCutsATextOrItsTitle_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TextFitsTest::noDialogCutsATextOrItsTitle()
{
    QFETCH(QString, language);
    installTranslations(QLocale(language));
    // Every dialog and small window, in the language: the design's fixed ones grow to their texts,
    // and none outgrows a 1024x768 screen.
    EveryWindow every;
    const QSize screen(1024, 768);
    QStringList problems;
    for (const auto& window : every.others) {
        QWidget* dialog = window.get();
        if (qobject_cast<StatisticsWindow*>(dialog) || qobject_cast<HelpViewer*>(dialog))
            continue; // windows that scroll, not dialogs
        QVERIFY(EveryWindow::show(dialog));
        problems << cutTexts(dialog);
        if (qobject_cast<FixedDialog*>(dialog))
            problems << overlaps(dialog);
        const int title = FixedDialog::titleBarWidth(dialog, dialog->windowTitle());
        if (title > dialog->width())
            problems << QStringLiteral("%1: the title \"%2\" needs %3, the dialog is %4 wide")
                            .arg(dialog->objectName(), dialog->windowTitle()).arg(title).arg(dialog->width());
        if (dialog->width() > screen.width() || dialog->height() > screen.height() - 40)
            problems << QStringLiteral("%1 is %2x%3, more than a 1024x768 screen holds").arg(dialog->objectName()).arg(dialog->width()).arg(dialog->height());
        // The dialog holds all its controls.
        for (const QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isWindow() && w->isVisibleTo(dialog) && !dialog->rect().contains(w->geometry()))
                problems << dialog->objectName() + QLatin1Char('/') + w->objectName() + QStringLiteral(" lies outside the dialog");
        }
        dialog->hide();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TextFitsTest::noExerciseWindowCutsALabel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    QTest::newRow("1024x768") << QSize(1024, 768) << QStringLiteral("en");
    QTest::newRow("1280x1024") << QSize(1280, 1024) << QStringLiteral("en");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QStringLiteral("en");
    for (const QString& language : translatedLanguages())
        QTest::addRow("%s at 1024x768", qPrintable(language)) << QSize(1024, 768) << language;
}

void TextFitsTest::noExerciseWindowCutsALabel()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);
    installTranslations(QLocale(language));
    AppFixture app;
    QVERIFY(QFile::copy(TestPaths::programFile(QStringLiteral("piano.mdb")), app.dir.file(QStringLiteral("piano.mdb"))));
    ExerciseWindows windows(app.context);
    QStringList problems;
    for (ExerciseWindow* window : std::initializer_list<ExerciseWindow*>{&windows.random(), &windows.sequential(), &windows.memory()}) {
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Texts the runs show as well as those they start with.
        window->findChild<QAction*>(QStringLiteral("mnuStart"))->trigger();
        problems << cutTexts(window);
        window->hide();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TextFitsTest::pointsOnOfferReadApartFromThePlus()
{
    AppFixture app;
    QVERIFY(QFile::copy(TestPaths::programFile(QStringLiteral("piano.mdb")), app.dir.file(QStringLiteral("piano.mdb"))));
    ExerciseWindows windows(app.context);
    for (ExerciseWindow* window : std::initializer_list<ExerciseWindow*>{&windows.random(), &windows.sequential(), &windows.memory()}) {
        for (const QSize size : {QSize(832, 544), QSize(1280, 1024), QSize(1920, 1080)}) {
            window->resize(size);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            for (const auto& [plus, points] : {std::pair{"Label6", "lbllpoeni"}, std::pair{"Label10", "lbldpoeni"}}) {
                const auto* p = window->findChild<QLabel*>(QLatin1String(plus));
                const auto* n = window->findChild<QLabel*>(QLatin1String(points));
                const int plusEnd = textLeft(p) + p->fontMetrics().horizontalAdvance(p->text());
                const int gap = textLeft(n) - plusEnd;
                // Half a space of the digit's face between them reads as "+ 5", not as "+5".
                QVERIFY2(2 * gap >= n->fontMetrics().horizontalAdvance(QLatin1Char(' ')),
                         qPrintable(QStringLiteral("%1 %2x%3: \"%4\" and \"%5\" %6 px apart")
                                        .arg(window->objectName()).arg(size.width()).arg(size.height())
                                        .arg(p->text(), n->text()).arg(gap)));
            }
            window->hide();
        }
    }
}

void TextFitsTest::keyDispositionKeepsTheExerciseInSight_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("allClear"); // at 1024x768 the window cannot miss everything
    for (const char* exercise : {"random", "sequential", "memory"}) {
        QTest::addRow("%s at 1280x1024", exercise) << QString::fromLatin1(exercise) << QSize(1280, 1024) << true;
        QTest::addRow("%s at 1920x1080", exercise) << QString::fromLatin1(exercise) << QSize(1920, 1080) << true;
        QTest::addRow("%s at 1024x768", exercise) << QString::fromLatin1(exercise) << QSize(1024, 768) << false;
    }
}

void TextFitsTest::keyDispositionKeepsTheExerciseInSight()
{
    QFETCH(QString, exercise);
    QFETCH(QSize, screen);
    QFETCH(bool, allClear);
    AppFixture app;
    QVERIFY(QFile::copy(TestPaths::programFile(QStringLiteral("piano.mdb")), app.dir.file(QStringLiteral("piano.mdb"))));
    ExerciseWindows windows(app.context);
    ExerciseWindow* window = exercise == QLatin1String("memory")       ? static_cast<ExerciseWindow*>(&windows.memory())
                             : exercise == QLatin1String("sequential") ? static_cast<ExerciseWindow*>(&windows.sequential())
                                                                       : &windows.random();
    // Maximized under openbox, as the end-to-end tests run: a title bar of 19 pixels above it, no
    // borders; the dialog's frame is taken to be alike, with a pixel of border.
    constexpr int kTitleBar = 19;
    window->setGeometry(0, kTitleBar, screen.width(), screen.height() - kTitleBar);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->findChild<QAction*>(QStringLiteral("mnuStart"))->trigger();
    const QList<QRect> asked = window->keepVisibleRects(true);
    const QList<QRect> scores = window->keepVisibleRects(false);
    QVERIFY(!asked.isEmpty() && !scores.isEmpty());

    KeyLayoutWindow keys;
    const QSize framed = keys.size() + QSize(2, kTitleBar + 2);
    const QRect area(QPoint(0, 0), screen);
    const QRect placed(FixedDialog::clearPlace(framed, area, asked, scores, window->frameGeometry().center()), framed);
    QVERIFY2(area.contains(placed), qPrintable(QStringLiteral("placed at %1,%2").arg(placed.x()).arg(placed.y())));
    // The finger digits and status labels (MEMORIZE/REPEAT) stay in sight at any size; at the
    // larger sizes the scores and points too.
    for (const char* name : {"Label1", "Label2", "Label9", "Label11", "lbllRezultat", "lbldRezultat", "lblRezultat", "lbllpoeni", "lbldpoeni"}) {
        const auto* label = window->findChild<QLabel*>(QLatin1String(name));
        if (!label) // the random window has no status labels
            continue;
        const QRect at(label->mapToGlobal(QPoint(0, 0)), label->size());
        const QRect covered = placed.intersected(at);
        if (allClear) {
            QVERIFY2(covered.isEmpty(), qPrintable(QStringLiteral("%1 is covered").arg(QLatin1String(name))));
        } else if (QByteArray(name).startsWith("Label")) {
            // The screen is too small to miss everything: what is asked stays in sight but for
            // a strip at the edge of its box.
            QVERIFY2(covered.height() * 5 <= at.height(),
                     qPrintable(QStringLiteral("%1 is covered %2 of %3 px high").arg(QLatin1String(name)).arg(covered.height()).arg(at.height())));
        }
    }
}

QTEST_MAIN(TextFitsTest)
#include "widget_textfits.moc"
