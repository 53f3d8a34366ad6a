#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

// The count a count dialog's box holds. The number at the start of the text is read as a decimal
// number (leading blanks skipped, a sign and a fraction allowed, reading stops at the first
// character that cannot continue it; no number at all reads as 0) and rounded to the nearest
// integer, a half going to the even neighbour. Empty when the result does not fit 16 bits.
std::optional<qint16> countFromText(QStringView text);
