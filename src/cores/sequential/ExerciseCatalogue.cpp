/*
 * Supplies the fixed display texts of the twenty exercises and looks one up by its index.
 */
#include "cores/sequential/ExerciseCatalogue.h"

const QStringList& exerciseListTexts()
{
    // Built once on the first call and kept for the program's life, so every caller gets a
    // reference to the same list.
    static const QStringList texts = {
        QStringLiteral("Hanon1    (5,4,3,2,1,2,3,4)     (1,2,3,4,5,4,3,2)"),
        QStringLiteral("Hanon2    (5,3,1,2,3,2,3,4)     (1,2,5,4,3,4,3,2)"),
        QStringLiteral("Hanon3    (5,3,1,2,3,4,3,2)     (1,2,5,4,3,2,3,4)"),
        QStringLiteral("Hanon4    (5,4,5,3,1,2,3,4)     (1,2,1,2,5,4,3,2)"),
        QStringLiteral("Hanon5    (5,1,2,1,3,2,4,3)     (1,5,4,5,3,4,2,3)"),
        QStringLiteral("Hanon6    (5,1,2,1,3,1,4,1)     (1,5,4,5,3,5,2,5)"),
        QStringLiteral("Hanon7    (5,3,4,2,3,1,3,4)     (1,3,2,4,3,5,4,3)"),
        QStringLiteral("Hanon8    (5,4,2,1,3,2,4,3)     (1,2,4,5,3,4,2,3)"),
        QStringLiteral("Hanon9    (5,4,3,4,2,3,1,2)     (1,2,3,2,4,3,5,4)"),
        QStringLiteral("Hanon10   (5,1,2,3,4,3,4,3)     (1,5,4,3,2,3,2,3)"),
        QStringLiteral("Hanon11   (5,3,1,2,1,2,3,2)     (1,2,5,4,5,4,3,4)"),
        QStringLiteral("Hanon12   (1,5,3,4,5,4,3,5)     (5,1,3,2,1,2,3,1)"),
        QStringLiteral("Hanon13   (3,5,2,4,1,3,2,1)     (3,1,4,2,5,3,4,5)"),
        QStringLiteral("Hanon14   (5,4,2,3,2,3,1,3)     (1,2,4,3,4,3,5,4)"),
        QStringLiteral("Hanon15   (5,3,4,2,3,1,2,1)     (1,2,1,3,2,4,3,5)"),
        QStringLiteral("Hanon16   (5,3,4,3,1,2,3,2)     (1,3,2,3,5,4,3,4)"),
        QStringLiteral("Hanon17   (5,4,2,3,1,2,3,2)     (1,2,4,3,5,4,3,4)"),
        QStringLiteral("Hanon18   (5,4,2,3,1,2,4,3)     (1,2,4,3,5,4,2,3)"),
        QStringLiteral("Hanon19   (5,1,3,2,1,3,4,2)     (1,5,3,4,5,3,2,4)"),
        QStringLiteral("Hanon20   (5,4,2,1,2,3,2,4)     (1,2,4,5,4,3,4,2)"),
    };
    return texts;
}

QString exerciseName(int index)
{
    // QStringList::value gives an empty QString for an index below 0 or at 20 and above, so an
    // out-of-range index shows no name instead of reading past the list.
    return exerciseListTexts().value(index);
}
