/*
 * Builds the table of exercise rows once and answers lookups against it: by id, by fixed position
 * for the first four rows, and by reading a results-log what line against each row's words. Rows
 * keep their untranslated names, which displayName translates when asked.
 */
#include "cores/exercise/ExerciseTable.h"

#include <QCoreApplication>

namespace ExerciseTable {

const QList<ExerciseKind>& all()
{
    // A function-local static, built on the first call and kept, so the references and pointers
    // that find and the accessors hand out stay valid. Its order matters: random, sequential,
    // memory and evenness are fetched by index.
    static const QList<ExerciseKind> kinds = {
        {QStringLiteral("random"), QT_TRANSLATE_NOOP("ExerciseTable", "Random test"),
         {QLatin1String("Random "), QLatin1String(" tasks")}},
        {QStringLiteral("sequential"), QT_TRANSLATE_NOOP("ExerciseTable", "Sequential exercises"),
         {QLatin1String("Sequential "), QLatin1String(" sequences")}},
        {QStringLiteral("memory"), QT_TRANSLATE_NOOP("ExerciseTable", "Memory test"),
         {QLatin1String("Memory test "), QLatin1String(" memory tasks")}},
        {QStringLiteral("evenness"), QT_TRANSLATE_NOOP("ExerciseTable", "Evenness at tempo"),
         {QLatin1String("Evenness at tempo "), QLatin1String(" notes")}, "mnuEvenness",
         QT_TRANSLATE_NOOP("ExerciseTable", "&Evenness at tempo"), true},
        {QStringLiteral("stillFingers"), QT_TRANSLATE_NOOP("ExerciseTable", "Still fingers"),
         {QLatin1String("Still fingers "), QLatin1String(" tasks")}, "mnuStill",
         QT_TRANSLATE_NOOP("ExerciseTable", "S&till fingers")},
    };
    return kinds;
}

const ExerciseKind* find(QStringView id)
{
    for (const ExerciseKind& kind : all()) {
        if (kind.id == id)
            return &kind;
    }
    return nullptr;
}

const ExerciseKind& random()
{
    return all()[0];
}

const ExerciseKind& sequential()
{
    return all()[1];
}

const ExerciseKind& memory()
{
    return all()[2];
}

const ExerciseKind& evenness()
{
    return all()[3];
}

const ExerciseKind& stillFingers()
{
    // Looked up by id rather than by index; it dereferences find's result, so it relies on the row
    // being in the table.
    return *find(u"stillFingers");
}

std::optional<What> readWhat(const QString& line)
{
    for (const ExerciseKind& kind : all()) {
        // Each row tries the full shape first, which yields a count and no played value. Only
        // endsEarly rows also try the shape of a run cut short, which yields played. The first row
        // to match wins.
        if (const std::optional<int> count = LogGrammar::readWhat(line, kind.what))
            return What{kind.id, *count, std::nullopt};
        if (!kind.endsEarly)
            continue;
        if (const std::optional<LogGrammar::PartWhat> part = LogGrammar::readPartWhat(line, kind.what))
            return What{kind.id, part->count, part->played};
    }
    return std::nullopt;
}

} // namespace ExerciseTable

QString ExerciseKind::displayName() const
{
    return QCoreApplication::translate("ExerciseTable", name);
}
