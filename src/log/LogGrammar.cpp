/*
 * Writes and reads the results log's lines: time stamps, "what" lines with counts set between
 * fixed words, summaries, figure entries, hand lines and totals. The writers join pieces with
 * kLineEnd. The readers take one line each and return nullopt for anything not written the way a
 * writer writes it; numberBetween enforces that for numbers, through isWholeNumber.
 */
#include "log/LogGrammar.h"

#include <QStringList>

#include <QRegularExpression>

namespace LogGrammar {

namespace {

// "-12", "40": what the log writes for a number, nothing looser.
bool isWholeNumber(QStringView text)
{
    // One leading minus at most; "+5", " 5" and "-" are all rejected.
    const QStringView digits = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    if (digits.isEmpty())
        return false;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The number between the words, written as the log writes numbers.
std::optional<int> numberBetween(const QString& line, const WhatWords& words)
{
    const QLatin1String before = words.before;
    const QLatin1String after = words.after;
    // The size test demands at least one character between the words.
    if (!line.startsWith(before) || !line.endsWith(after) || line.size() <= before.size() + after.size())
        return std::nullopt;
    const QStringView number = QStringView(line).mid(before.size(), line.size() - before.size() - after.size());
    bool ok = false;
    // ok rules out text beyond int's range, and isWholeNumber limits it to an optional minus
    // followed by digits.
    const int count = number.toInt(&ok);
    if (ok && isWholeNumber(number))
        return count;
    return std::nullopt;
}

const QLatin1String kOf(" of ");

} // namespace

QString stamp(const QDateTime& at)
{
    // For example "03-07 14:05:09"; no year is written.
    return at.toString(QStringLiteral("MM-dd HH:mm:ss"));
}

QString whatLine(const WhatWords& words, int count)
{
    return words.before + QString::number(count) + words.after;
}

QString partWhatLine(const WhatWords& words, int played, int count)
{
    return words.before + QString::number(played) + kOf + QString::number(count) + words.after;
}

QString summary(const QString& name, const QString& what, int total)
{
    // The total is followed by two spaces and "points", exactly the form readTotal expects.
    return name + kLineEnd + what + kLineEnd + QString::number(total) + QStringLiteral("  points") + kLineEnd;
}

QString figureEntry(const QString& name, const QString& what, const QString& figures)
{
    return name + kLineEnd + what + kLineEnd + figures + kLineEnd;
}

QString evennessFigures(std::optional<double> leftSpreadMs, std::optional<double> rightSpreadMs,
                        std::optional<double> asyncMs, bool leftPlayed, bool rightPlayed)
{
    QStringList parts;
    // A spread is written with one decimal; no figure gives "too few notes".
    auto hand = [&parts](const char* name, std::optional<double> spread) {
        parts << QLatin1String(name)
                + (spread ? QStringLiteral(" spread ") + QString::number(*spread, 'f', 1) + QStringLiteral(" ms")
                          : QStringLiteral(" too few notes"));
    };
    if (leftPlayed)
        hand("left hand", leftSpreadMs);
    if (rightPlayed)
        hand("right hand", rightSpreadMs);
    // The sign is always shown: 3.4 gives "hands +3.4 ms", 0 gives "+0.0", -2 gives "hands -2.0
    // ms".
    if (asyncMs)
        parts << QStringLiteral("hands ") + (*asyncMs >= 0 ? QStringLiteral("+") : QString())
                + QString::number(*asyncMs, 'f', 1) + QStringLiteral(" ms");
    // Left spread 12.3, with the right hand played but without a figure and no async, gives "left
    // hand spread 12.3 ms, right hand too few notes"; with nothing played the result is empty.
    return parts.join(QStringLiteral(", "));
}

QString handLine(bool left, const QString& what, int number, const QString& score)
{
    // No blank is put between what and the number, so the caller's what carries its own spacing.
    return (left ? QStringLiteral("left hand ") : QStringLiteral("right hand ")) + what + QString::number(number)
        + QLatin1Char(' ') + score + QStringLiteral(" points");
}

QString lastTaskLine()
{
    return QStringLiteral("+ last task points diference");
}

std::optional<Stamp> readStamp(const QString& line)
{
    static const QRegularExpression re(QStringLiteral(R"(^(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)$)"));
    // 14 characters is the length of "MM-dd HH:mm:ss".
    if (line.size() != 14 || line[2] != QLatin1Char('-')) // most lines are no stamp: skip the expression
        return std::nullopt;
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    Stamp s{m.captured(1).toInt(), m.captured(2).toInt(), QTime(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt())};
    // The day may be up to 31 in any month; QTime checks the hour, minute and second.
    if (s.month < 1 || s.month > 12 || s.day < 1 || s.day > 31 || !s.time.isValid())
        return std::nullopt;
    return s;
}

std::optional<int> readWhat(const QString& line, const WhatWords& words)
{
    return numberBetween(line, words);
}

std::optional<PartWhat> readPartWhat(const QString& line, const WhatWords& words)
{
    // The search starts after the leading words, so an " of " inside them is not taken.
    const qsizetype of = line.indexOf(kOf, words.before.size());
    if (of < 0)
        return std::nullopt;
    // Each number is rebuilt into a plain what line, so numberBetween checks it alone. With before
    // "task ", after " done" and "task 3 of 10 done", of is 6, giving "task 3 done" for 3 and
    // "task 10 done" for 10.
    const std::optional<int> played = numberBetween(line.left(of) + words.after, words);
    const std::optional<int> count = numberBetween(words.before + line.mid(of + kOf.size()), words);
    if (!played || !count)
        return std::nullopt;
    return PartWhat{*played, *count};
}

std::optional<int> readTotal(const QString& line)
{
    // A negative total is allowed, exactly two spaces come before "points", and ok rejects values
    // beyond int's range.
    static const QRegularExpression re(QStringLiteral(R"(^(-?\d+)  points$)"));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int total = m.captured(1).toInt(&ok);
    return ok ? std::optional<int>(total) : std::nullopt;
}

} // namespace LogGrammar
