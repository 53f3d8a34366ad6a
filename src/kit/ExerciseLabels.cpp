/*
 * Builds the label sets of the exercise windows as lists of LabelSpec: a common set of headings,
 * finger letters and scores, onto which each window's own specs are laid by name, and a pattern
 * variant that first moves some of those labels. describeExerciseLabels then gives a canvas the
 * screen reader name and description of each known label.
 */
#include "kit/ExerciseLabels.h"

#include <QCoreApplication>
#include <QObject>

namespace {

// Replaces each spec in labels that has the same name as one in own, comparing the C strings by
// content. Specs with new names are appended, so the common order is kept and a window's additions
// follow it in their own order. If own holds a name twice, the later spec wins.
void overlay(QList<LabelSpec>& labels, const QList<LabelSpec>& own)
{
    for (const LabelSpec& spec : own) {
        auto same = std::find_if(labels.begin(), labels.end(),
                                 [&](const LabelSpec& common) { return qstrcmp(common.name, spec.name) == 0; });
        if (same != labels.end())
            *same = spec;
        else
            labels.append(spec);
    }
}

} // namespace

QList<LabelSpec> exerciseLabels(const QList<LabelSpec>& windowLabels)
{
    // The points on offer sit close after the "+": centred in their box, a digit stays clear of it
    // and "+ 5" does not read as "+5".
    constexpr Qt::Alignment points = Qt::AlignHCenter | Qt::AlignTop;
    // Positions are in twips, 15 to a design pixel: Label1 at {2640, 1320, 1215, 1095} lands at
    // 176, 88 with a size of 81 by 73 before scaling. A point size of 0 takes the canvas's
    // default, and a false flag marks labels that fill their own background.
    QList<LabelSpec> labels = {
        {"Label3", QObject::tr("left hand :"), 24, {2040, 600, 2175, 495}},
        {"Label1", QStringLiteral("L"), 48, {2640, 1320, 1215, 1095}},
        {"Label4", QObject::tr("right hand :"), 24, {7680, 600, 2655, 615}},
        {"Label2", QStringLiteral("R"), 48, {8400, 1320, 1095, 1095}},
        {"Label8", QObject::tr("Total score :"), 12, {5280, 120, 1455, 375}},
        {"lblRezultat", QStringLiteral("0"), 24, {5640, 600, 1215, 615}},
        {"Label5_0", QObject::tr("Left hand - score :"), 0, {2040, 7080, 1575, 255}, false},
        {"lbllRezultat", QStringLiteral("0"), 24, {1920, 7320, 1215, 615}, false},
        {"Label6", QStringLiteral("+"), 18, {3240, 7320, 255, 375}, false},
        {"lbllpoeni", QStringLiteral("5"), 24, {3480, 7320, 615, 495}, false, false, {}, points},
        {"Label5_1", QObject::tr("Right hand - score :"), 0, {8400, 7080, 1815, 255}, false},
        {"lbldRezultat", QStringLiteral("0"), 24, {8400, 7320, 1095, 615}, false},
        {"Label10", QStringLiteral("+"), 18, {9600, 7320, 255, 375}, false},
        {"lbldpoeni", QStringLiteral("5"), 24, {9960, 7320, 615, 615}, false, false, {}, points},
    };
    // A window's own specs win over the common ones.
    overlay(labels, windowLabels);
    return labels;
}

QList<LabelSpec> patternWindowLabels(const QList<LabelSpec>& windowLabels)
{
    // The pattern windows' changes are laid onto the common set first and the window's own specs
    // after them, so windowLabels wins over both.
    QList<LabelSpec> labels = exerciseLabels({
        {"Label1", QStringLiteral("L"), 48, {2640, 1440, 615, 975}},
        {"Label2", QStringLiteral("R"), 48, {8400, 1440, 735, 975}},
        {"lblRezultat", QStringLiteral("0"), 24, {5760, 600, 1215, 615}},
        {"lbllRezultat", QStringLiteral("0"), 24, {1920, 7320, 1095, 615}, false},
        {"Label6", QStringLiteral("+"), 18, {3120, 7320, 255, 375}, false},
    });
    overlay(labels, windowLabels);
    return labels;
}

// Only labels present on the canvas get texts, because setAccessibleText returns at once for an
// unknown name. This lets one table serve every exercise window.
void describeExerciseLabels(DesignCanvas* canvas)
{
    // %1 in a description is the label's text as shown now.
    static const struct {
        const char* label;
        const char* name;
        const char* description;
    } kTexts[] = {
        {"Label3", QT_TRANSLATE_NOOP("ExerciseLabels", "Left hand"), QT_TRANSLATE_NOOP("ExerciseLabels", "Heading of the left hand's finger")},
        {"Label4", QT_TRANSLATE_NOOP("ExerciseLabels", "Right hand"), QT_TRANSLATE_NOOP("ExerciseLabels", "Heading of the right hand's finger")},
        {"Label1", QT_TRANSLATE_NOOP("ExerciseLabels", "Left hand finger"), QT_TRANSLATE_NOOP("ExerciseLabels", "The finger the left hand plays now: %1")},
        {"Label2", QT_TRANSLATE_NOOP("ExerciseLabels", "Right hand finger"), QT_TRANSLATE_NOOP("ExerciseLabels", "The finger the right hand plays now: %1")},
        {"Label8", QT_TRANSLATE_NOOP("ExerciseLabels", "Total score"), QT_TRANSLATE_NOOP("ExerciseLabels", "Heading of both hands' points")},
        {"lblRezultat", QT_TRANSLATE_NOOP("ExerciseLabels", "Total score"), QT_TRANSLATE_NOOP("ExerciseLabels", "Points of both hands in this run: %1")},
        {"Label5_0", QT_TRANSLATE_NOOP("ExerciseLabels", "Left hand score"), QT_TRANSLATE_NOOP("ExerciseLabels", "Heading of the left hand's points")},
        {"lbllRezultat", QT_TRANSLATE_NOOP("ExerciseLabels", "Left hand score"), QT_TRANSLATE_NOOP("ExerciseLabels", "Points of the left hand in this run: %1")},
        {"lbllpoeni", QT_TRANSLATE_NOOP("ExerciseLabels", "Left hand points on offer"), QT_TRANSLATE_NOOP("ExerciseLabels", "Points the left hand's answer earns if given now: %1")},
        {"Label5_1", QT_TRANSLATE_NOOP("ExerciseLabels", "Right hand score"), QT_TRANSLATE_NOOP("ExerciseLabels", "Heading of the right hand's points")},
        {"lbldRezultat", QT_TRANSLATE_NOOP("ExerciseLabels", "Right hand score"), QT_TRANSLATE_NOOP("ExerciseLabels", "Points of the right hand in this run: %1")},
        {"lbldpoeni", QT_TRANSLATE_NOOP("ExerciseLabels", "Right hand points on offer"), QT_TRANSLATE_NOOP("ExerciseLabels", "Points the right hand's answer earns if given now: %1")},
        {"Label7", QT_TRANSLATE_NOOP("ExerciseLabels", "Exercise"), QT_TRANSLATE_NOOP("ExerciseLabels", "The exercise of this window: %1")},
        {"lblImeVezbe", QT_TRANSLATE_NOOP("ExerciseLabels", "Hanon exercise"), QT_TRANSLATE_NOOP("ExerciseLabels", "The Hanon exercise played, left hand then right hand: %1")},
        {"Label9", QT_TRANSLATE_NOOP("ExerciseLabels", "Left hand task"), QT_TRANSLATE_NOOP("ExerciseLabels", "What the left hand does now: %1")},
        {"Label11", QT_TRANSLATE_NOOP("ExerciseLabels", "Right hand task"), QT_TRANSLATE_NOOP("ExerciseLabels", "What the right hand does now: %1")},
    };
    // A description holding %1 is kept by the canvas and refilled with the label's text each time
    // that text changes.
    for (const auto& t : kTexts) {
        canvas->setAccessibleText(QString::fromLatin1(t.label), QCoreApplication::translate("ExerciseLabels", t.name),
                                  QCoreApplication::translate("ExerciseLabels", t.description));
    }
}
