#pragma once

#include "kit/DesignCanvas.h"

#include <QList>

// The labels every exercise window has (hand headings, finger displays, scores and the points
// still on offer), at the random test's design positions. A window passes the labels it adds and
// those it places differently; a spec replaces the common one of the same name.
QList<LabelSpec> exerciseLabels(const QList<LabelSpec>& windowLabels);

// The same for the sequential and memory windows, which place the finger displays, the total and
// the left score a little differently from the random test and add a status label above each hand.
QList<LabelSpec> patternWindowLabels(const QList<LabelSpec>& windowLabels);

// Gives the exercise windows' labels (those above, and the titles, status lines and exercise name
// the windows add) what a screen reader says of them: whose they are and what they show now.
void describeExerciseLabels(DesignCanvas* canvas);

// The orange of the exercise titles.
inline const QColor kTitleOrange{255, 192, 128};
