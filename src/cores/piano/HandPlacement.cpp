/*
 * Maps the ten fingers to MIDI note numbers and back, checks placements and stores them as text,
 * reads note-on and note-off messages, and builds a new placement one key at a time. In every
 * five-note array index i is finger i+1. PlacementCapture fills ten slots left hand first, so slot
 * i is finger i%5+1 of the left hand for i below 5 and of the right hand after that, and
 * placement() lays those slots over a base placement.
 */
#include "cores/piano/HandPlacement.h"

#include <QStringList>

#include <algorithm>

HandPlacement HandPlacement::standard()
{
    // Middle C is C4, note 60.
    return {{55, 53, 52, 50, 48}, {60, 62, 64, 65, 67}};
}

// Searches the left hand before the right and returns the first match, which is unique in a valid
// placement; with the standard placement, 52 sits at index 2 of left, so it gives left finger 3.
std::optional<Finger> HandPlacement::fingerForNote(int note) const
{
    for (Side side : {Side::Left, Side::Right}) {
        const auto& notes = hand(side);
        const auto it = std::find(notes.begin(), notes.end(), note);
        if (it != notes.end())
            return Finger{side, int(it - notes.begin()) + 1};
    }
    return std::nullopt;
}

// Both hands go into one array, so a note shared across hands is caught as well as one repeated
// within a hand: after sorting, equal notes are neighbours and adjacent_find finds them.
bool HandPlacement::isValid() const
{
    std::array<int, 10> all{};
    std::copy(left.begin(), left.end(), all.begin());
    std::copy(right.begin(), right.end(), all.begin() + 5);
    if (std::any_of(all.begin(), all.end(), [](int n) { return n < 0 || n > 127; }))
        return false;
    std::sort(all.begin(), all.end());
    return std::adjacent_find(all.begin(), all.end()) == all.end();
}

QString HandPlacement::handText(const std::array<int, 5>& notes)
{
    QStringList parts;
    for (int n : notes)
        parts << QString::number(n);
    return parts.join(QLatin1Char(' '));
}

std::optional<std::array<int, 5>> HandPlacement::parseHand(const QString& text)
{
    // Runs of spaces are skipped; anything but exactly five integer tokens gives nullopt, and
    // range and distinctness are left to isValid.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 5)
        return std::nullopt;
    std::array<int, 5> notes{};
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        notes[std::size_t(i)] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return notes;
}

std::optional<PianoStrike> strikeOf(const QByteArray& message)
{
    if (message.size() != 3)
        return std::nullopt;
    const auto status = quint8(message[0]);
    const int note = quint8(message[1]);
    const int velocity = quint8(message[2]);
    // Masking the status byte with 0xF0 drops the channel nibble, so a note-on on any channel
    // passes; data bytes above 127 are refused.
    if ((status & 0xF0) != 0x90 || note > 127 || velocity == 0 || velocity > 127)
        return std::nullopt;
    return PianoStrike{note, velocity};
}

std::optional<int> releaseOf(const QByteArray& message)
{
    if (message.size() != 3)
        return std::nullopt;
    const auto status = quint8(message[0]) & 0xF0;
    const int note = quint8(message[1]);
    const int velocity = quint8(message[2]);
    // Velocity 0 on a note-on is exactly what strikeOf refuses, so a note-on is read as either a
    // strike or a release, never both.
    if (note > 127 || velocity > 127 || !(status == 0x80 || (status == 0x90 && velocity == 0)))
        return std::nullopt;
    return note;
}

QString noteName(int note)
{
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Octave numbering puts note 60 in octave 4: 60 % 12 = 0 picks C and 60 / 12 - 1 = 4.
    return QString::fromLatin1(names[note % 12]) + QString::number(note / 12 - 1);
}

PlacementCapture::Result PlacementCapture::offer(int note)
{
    // A refused note leaves m_count unchanged, so the same finger is asked again; the tenth
    // accepted note reports Complete.
    if (isComplete())
        return Result::Complete;
    if (holder(note))
        return Result::Refused;
    m_notes[std::size_t(m_count++)] = note;
    return isComplete() ? Result::Complete : Result::Taken;
}

std::optional<Finger> PlacementCapture::holder(int note) const
{
    for (int i = 0; i < m_count; ++i)
        if (m_notes[std::size_t(i)] == note)
            return Finger{i < 5 ? Side::Left : Side::Right, i % 5 + 1};
    return std::nullopt;
}

HandPlacement PlacementCapture::placement(const HandPlacement& base) const
{
    // Only the m_count captured slots overwrite base; with 7 captured, the whole left hand and
    // right fingers 1 and 2 come from the capture, right fingers 3 to 5 from base.
    HandPlacement result = base;
    for (int i = 0; i < m_count; ++i)
        result.hand(i < 5 ? Side::Left : Side::Right)[std::size_t(i % 5)] = m_notes[std::size_t(i)];
    return result;
}
