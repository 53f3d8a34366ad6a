/*
 * Decides whether an offered MIDI source is a remembered one: same system, and same port name.
 */
#include "platform/MidiInput.h"

#include <QRegularExpression>

bool isSameSource(const MidiSource& remembered, const MidiSource& offered)
{
    if (remembered.system != offered.system)
        return false;
    if (remembered.port == offered.port)
        return true;
    if (remembered.system != QLatin1String("ALSA"))
        return false;
    // "Piano 20:0" and "Piano 24:0" both become "Piano" and match.
    static const QRegularExpression numbers(QStringLiteral(" \\d+:\\d+$"));
    QString a = remembered.port, b = offered.port;
    return a.remove(numbers) == b.remove(numbers);
}
