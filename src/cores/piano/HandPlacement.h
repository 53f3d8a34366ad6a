#pragma once

#include "cores/exercise/Finger.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>


// Which piano key each finger answers with: MIDI note numbers, thumb (finger 1) first.
struct HandPlacement {
    std::array<int, 5> left;
    std::array<int, 5> right;

    // Left little finger to thumb on C3 D3 E3 F3 G3, right thumb to little finger on C4 .. G4.
    static HandPlacement standard();

    const std::array<int, 5>& hand(Side side) const { return side == Side::Left ? left : right; }
    std::array<int, 5>& hand(Side side) { return side == Side::Left ? left : right; }
    std::optional<Finger> fingerForNote(int note) const;
    // Ten distinct notes within 0..127.
    bool isValid() const;

    // "55 53 52 50 48": how a hand is remembered.
    static QString handText(const std::array<int, 5>& notes);
    static std::optional<std::array<int, 5>> parseHand(const QString& text);

    friend bool operator==(const HandPlacement&, const HandPlacement&) = default;
};

struct PianoStrike {
    int note;
    int velocity;
};

// A key struck: a note-on with a velocity above 0, on any channel. Note-offs, a note-on with
// velocity 0 (a note-off by another name) and every other message are none.
std::optional<PianoStrike> strikeOf(const QByteArray& message);
// A key let go: a note-off, or a note-on with velocity 0, on any channel; its note.
std::optional<int> releaseOf(const QByteArray& message);

// "C4" for 60 (middle C), "F#3" for 54.
QString noteName(int note);

// Asking for the ten keys of a placement: the left hand thumb to little finger, then the right.
// A key already taken in the placement being made is refused.
class PlacementCapture {
public:
    enum class Result { Taken, Refused, Complete };

    Side side() const { return m_count < 5 ? Side::Left : Side::Right; }
    int finger() const { return m_count % 5 + 1; }
    int count() const { return m_count; }
    bool isComplete() const { return m_count == 10; }

    Result offer(int note);
    // The finger that already holds the note, for the refusal's message.
    std::optional<Finger> holder(int note) const;
    // The notes so far, then the rest of `base` for the fingers still to come.
    HandPlacement placement(const HandPlacement& base) const;
    void restart() { m_count = 0; }

private:
    std::array<int, 10> m_notes{};
    int m_count = 0;
};
