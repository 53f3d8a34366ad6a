#pragma once

#include <QByteArray>
#include <QStringList>

// The key disposition picture and the help name the left hand's letter keys in elements marked
// data-letter-key="N" (N the finger, 5 little .. 2 index), written with the US names so the files
// read right on their own. This puts the given names (little finger first) in their place,
// escaped for XML and HTML.
QByteArray withLetterKeyNames(const QByteArray& markup, const QStringList& names);
