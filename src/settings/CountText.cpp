#include "settings/CountText.h"

#include <algorithm>
#include <limits>

namespace {

bool isDigit(QChar c)
{
    // Only ASCII digits make a number here; other scripts' digits end it.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int digitValue(QChar c)
{
    return c.unicode() - u'0';
}

// Far above the 16-bit range, so a long run of digits stays out of range without overflowing.
constexpr qint64 kSaturated = 1'000'000;

enum class Fraction { BelowHalf, Half, AboveHalf };

} // namespace

std::optional<qint16> countFromText(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;

    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }

    qint64 whole = 0;
    for (; i < n && isDigit(text[i]); ++i)
        whole = std::min(whole * 10 + digitValue(text[i]), kSaturated);

    // Only where the fraction lies against one half matters, so it is compared digit by digit
    // instead of going through a double that could turn 0.50000000000000001 into a tie.
    Fraction fraction = Fraction::BelowHalf;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        if (i < n && isDigit(text[i])) {
            const int first = digitValue(text[i++]);
            if (first > 5) {
                fraction = Fraction::AboveHalf;
            } else if (first == 5) {
                fraction = Fraction::Half;
                for (; i < n && isDigit(text[i]); ++i) {
                    if (text[i] != QLatin1Char('0'))
                        fraction = Fraction::AboveHalf;
                }
            }
        }
    }

    // Halves to even is symmetric, so the magnitude is rounded and the sign applied after.
    qint64 magnitude = whole;
    if (fraction == Fraction::AboveHalf || (fraction == Fraction::Half && whole % 2 != 0))
        ++magnitude;
    const qint64 value = negative ? -magnitude : magnitude;

    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(value);
}
