#pragma once

#include <QStringList>

// The twenty items of the exercise chooser, in list order: the position is the exercise's index
// and names the database column that holds its fingers. Each text is the name padded to 10
// characters, the left hand's eight fingers in parentheses, five blanks, then the right hand's.
// The texts are for display; the fingers played come from the database.
const QStringList& exerciseListTexts();

// The name the sequential window shows for an exercise: its chooser text. Empty for an index
// outside the list.
QString exerciseName(int index);
