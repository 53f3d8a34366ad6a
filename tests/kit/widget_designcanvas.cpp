#include "kit/DesignCanvas.h"
#include "kit/DesignFont.h"
#include "kit/Resources.h"

#include <QFontDatabase>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

namespace {

// Labels like an exercise window's: the finger and the total change, the title has a shadow and
// changes too here, the score fills its own background and needs no picture kept.
QList<LabelSpec> labels()
{
    return {
        {"Label1", QStringLiteral("L"), 48, {2640, 1320, 1215, 1095}},
        {"lblRezultat", QStringLiteral("0"), 24, {5640, 600, 1215, 615}},
        {"Label7", QStringLiteral("Random test"), 14, {4920, 6240, 2415, 375}, true, true, QColor(240, 170, 110)},
        {"lbllRezultat", QStringLiteral("0"), 24, {1920, 7320, 1215, 615}, false},
    };
}

std::unique_ptr<DesignCanvas> makeCanvas(QSize size)
{
    auto canvas = std::make_unique<DesignCanvas>(QStringLiteral(":/background.svg"));
    for (const LabelSpec& spec : labels())
        canvas->addLabel(spec);
    canvas->resize(size);
    return canvas;
}

// What the window shows: its own pixels, as the screen has them.
QImage shown(DesignCanvas& canvas)
{
    QCoreApplication::processEvents();
    return canvas.screen()->grabWindow(canvas.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The largest difference of one colour channel between two pictures, and where it is.
struct Difference {
    int levels = 0;
    QPoint at;
};

Difference largestDifference(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size())
        return {256, {}};
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int levels = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                         std::abs(qBlue(p) - qBlue(q))});
            if (levels > d.levels)
                d = {levels, {x, y}};
        }
    }
    return d;
}

} // namespace

class DesignCanvasTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ensureResources(); }
    void keptPictureMatchesThePictureDrawnWhole_data();
    void keptPictureMatchesThePictureDrawnWhole();
    void labelsNeverCutTheirText_data();
    void labelsNeverCutTheirText();
    void numbersNeverCutTheirText_data();
    void numbersNeverCutTheirText();
};

void DesignCanvasTest::keptPictureMatchesThePictureDrawnWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("resizedTo");
    QTest::addColumn<QString>("finger");
    QTest::newRow("maximized on 1920x1080") << QSize(1920, 1061) << QSize() << QStringLiteral("3");
    QTest::newRow("design size") << QSize(832, 544) << QSize() << QStringLiteral("5");
    QTest::newRow("wider than the picture, margins") << QSize(1200, 500) << QSize() << QStringLiteral("1");
    QTest::newRow("resized after the pieces were kept") << QSize(832, 544) << QSize(1366, 745) << QStringLiteral("2");
    QTest::newRow("the label grows past its piece") << QSize(1920, 1061) << QSize() << QStringLiteral("MEMORIZE");
}

// A key's answer repaints a label over the picture kept under it; once the texts are gone again,
// what the user sees must be the very pixels of the window's first drawing.
void DesignCanvasTest::keptPictureMatchesThePictureDrawnWhole()
{
    QFETCH(QSize, size);
    QFETCH(QSize, resizedTo);
    QFETCH(QString, finger);

    auto canvas = makeCanvas(size);
    const QStringList changing = {QStringLiteral("Label1"), QStringLiteral("lblRezultat"), QStringLiteral("Label7"),
                                  QStringLiteral("lbllRezultat")};
    for (const QString& name : changing)
        canvas->setText(name, canvas->label(name)->text());
    // Blank at first and at the end, so only the picture is compared (a label's own text may be
    // drawn a level apart between its first drawing and later ones).
    canvas->setText(QStringLiteral("Label1"), QString());
    canvas->setText(QStringLiteral("lblRezultat"), QString());
    canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(canvas.get()));
    QLabel* label1 = canvas->label(QStringLiteral("Label1"));
    QTRY_COMPARE(canvas->keptPieces().size(), 3); // the score fills its own background
    if (resizedTo.isValid()) {
        canvas->resize(resizedTo);
        QTRY_VERIFY(canvas->keptPieces().contains(label1->geometry()));
    }
    const QImage first = shown(*canvas);

    canvas->setText(QStringLiteral("Label1"), finger);
    canvas->setText(QStringLiteral("lblRezultat"), QStringLiteral("120"));
    const QImage answered = shown(*canvas);
    QVERIFY(largestDifference(first, answered).levels > 100); // the new texts are on screen
    // A label that grew past its piece is drawn whole again just after, with a new piece.
    QTRY_VERIFY(canvas->keptPieces().contains(label1->geometry()));
    canvas->setText(QStringLiteral("Label1"), QString());
    canvas->setText(QStringLiteral("lblRezultat"), QString());
    const QImage back = shown(*canvas);
    const Difference d = largestDifference(first, back);
    QVERIFY2(d.levels == 0, qPrintable(QStringLiteral("%1 levels at %2,%3").arg(d.levels).arg(d.at.x()).arg(d.at.y())));
    // The next answer is drawn from a piece where the label now is.
    QTRY_VERIFY(canvas->keptPieces().contains(label1->geometry()));
}

void DesignCanvasTest::labelsNeverCutTheirText_data()
{
    QTest::addColumn<QString>("text");
    // From one that fits the label's design size to ones that need it to grow at every size.
    for (const char* text : {"12", "123", "1234", "MEMORIZE"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

// A label grows when its text needs it, also for a text it showed before at another size.
void DesignCanvasTest::labelsNeverCutTheirText()
{
    QFETCH(QString, text);
    auto canvas = makeCanvas(QSize(832, 544));
    canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(canvas.get()));
    QLabel* label1 = canvas->label(QStringLiteral("Label1"));
    const auto fits = [&](const char* when) {
        const QSize hint = label1->sizeHint();
        QVERIFY2(label1->width() >= hint.width() && label1->height() >= hint.height(),
                 qPrintable(QStringLiteral("%1: %2x%3 for a text of %4x%5")
                                .arg(QLatin1String(when))
                                .arg(label1->width())
                                .arg(label1->height())
                                .arg(hint.width())
                                .arg(hint.height())));
    };
    canvas->setText(QStringLiteral("Label1"), text);
    fits("first shown");
    canvas->setText(QStringLiteral("Label1"), QStringLiteral("3"));
    canvas->setText(QStringLiteral("Label1"), text);
    fits("shown again");
    canvas->setText(QStringLiteral("Label1"), QStringLiteral("3"));
    // Bigger, and back: the labels take another font and their design sizes again.
    for (const QSize size : {QSize(1920, 1061), QSize(832, 544)}) {
        canvas->resize(size);
        QTRY_COMPARE(canvas->size(), size);
        canvas->setText(QStringLiteral("Label1"), text);
        fits(size.width() > 832 ? "shown again, bigger" : "shown again, back to the design size");
        canvas->setText(QStringLiteral("Label1"), QStringLiteral("3"));
    }
}

void DesignCanvasTest::numbersNeverCutTheirText_data()
{
    QTest::addColumn<QString>("family"); // empty: the label's own font
    QTest::newRow("the window's font") << QString();
    // Figures of one width are what makes one number's size stand for another's; a font without
    // them must have each number measured. One of this machine's fonts, where it has such a one.
    for (QString family : QFontDatabase::families()) {
        family = family.section(QStringLiteral(" ["), 0, 0); // without its foundry
        const QFont font(family, 40);
        if (QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0) != family)
            continue;
        const QFontMetricsF metrics(font);
        qreal narrowest = 1e9, widest = 0;
        for (char digit = '0'; digit <= '9'; ++digit) {
            narrowest = std::min(narrowest, metrics.horizontalAdvance(QLatin1Char(digit)));
            widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
        }
        if (widest > narrowest + 2) {
            QTest::newRow(qPrintable(QStringLiteral("figures of several widths (%1)").arg(family))) << family;
            break;
        }
    }
}

// A score counts up through numbers it never showed; each one fits, the narrowest figures first
// and the widest of the same count after them.
void DesignCanvasTest::numbersNeverCutTheirText()
{
    QFETCH(QString, family);
    // As a desktop whose stand-in for the design's face is that font.
    const QString designFace = designFont().family();
    if (!family.isEmpty())
        QFont::insertSubstitution(designFace, family);
    const auto restore = qScopeGuard([&] { QFont::removeSubstitutions(designFace); });
    auto canvas = makeCanvas(QSize(832, 544));
    canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(canvas.get()));
    QLabel* score = canvas->label(QStringLiteral("lblRezultat"));
    if (!family.isEmpty())
        QCOMPARE(QFontInfo(score->font()).family().section(QStringLiteral(" ["), 0, 0), family);
    const QFontMetricsF metrics(score->font());
    QChar narrowest = QLatin1Char('0'), widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        const qreal advance = metrics.horizontalAdvance(QLatin1Char(digit));
        if (advance < metrics.horizontalAdvance(narrowest))
            narrowest = QLatin1Char(digit);
        if (advance > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    for (int count = 1; count <= 6; ++count) {
        for (const QChar figure : {narrowest, widest}) {
            const QString text(count, figure);
            canvas->setText(QStringLiteral("lblRezultat"), text);
            const QSize hint = score->sizeHint();
            QVERIFY2(score->width() >= hint.width() && score->height() >= hint.height(),
                     qPrintable(QStringLiteral("%1: %2x%3 for a text of %4x%5")
                                    .arg(text)
                                    .arg(score->width())
                                    .arg(score->height())
                                    .arg(hint.width())
                                    .arg(hint.height())));
        }
    }
}

QTEST_MAIN(DesignCanvasTest)
#include "widget_designcanvas.moc"
