#pragma once

#include <QtGlobal>

#include <cmath>

// Places a MIDI system's notes on the program's monotonic clock, in microseconds. Each note comes
// with two times: an exact one on the MIDI system's own clock (JACK's frames, the ALSA sequencer
// queue's real-time stamps), whose origin means nothing to the program and whose rate drifts from
// the monotonic clock (a sound card's crystal, the dummy driver's timer, the time service's
// corrections); and the same moment as the monotonic clock sees it, known only roughly (when
// JACK's period was processed, when the message reached the program).
//
// A passage of playing is placed by its first note's monotonic time, and every later note by its
// exact distance from that one: the intervals between notes are the MIDI system's own, to the
// sample. After a quiet second the next note starts a new passage, and so does the first note a
// minute into one (the longest evenness run, 128 notes at 4 a second, takes 32 s), so the drift
// between the two clocks never builds up beyond what a minute can gather (3 ms at a sound card's
// 50 ppm), and a session of hours stays on the program's clock.
class PassageClock {
public:
    static constexpr qint64 kQuietUs = 1000000;
    static constexpr qint64 kLongestUs = 60000000;
    // A note cannot have been played after the program heard of it: placed this far after its
    // observed time, the MIDI system's clock has jumped and the passage starts afresh. Placed
    // before it is only a note delivered late (a busy machine), and the exact clock knows better.
    static constexpr qint64 kAheadLimitUs = 20000;

    // exactUs: the note on the MIDI system's clock; observedUs: the same note as the monotonic
    // clock saw it. Returns the note's time on the monotonic clock.
    qint64 place(qint64 exactUs, qint64 observedUs)
    {
        const qint64 placed = m_anchorObservedUs + (exactUs - m_anchorExactUs);
        const bool quiet = exactUs - m_lastExactUs >= kQuietUs;
        const bool backwards = exactUs < m_lastExactUs;
        const bool tooLong = exactUs - m_anchorExactUs >= kLongestUs;
        const bool ahead = placed - observedUs > kAheadLimitUs;
        m_lastExactUs = exactUs;
        if (!m_anchored || quiet || backwards || tooLong || ahead) {
            m_anchored = true;
            m_anchorExactUs = exactUs;
            m_anchorObservedUs = observedUs;
            return observedUs;
        }
        return placed;
    }
    // Forgets the passage: the next note starts one (a port opened again).
    void reset() { m_anchored = false; }

private:
    bool m_anchored = false;
    qint64 m_anchorExactUs = 0;
    qint64 m_anchorObservedUs = 0;
    qint64 m_lastExactUs = 0;
};

// RtMidi's inputs (the ALSA sequencer, Windows' MIDI devices) hand each message on with the time
// since the message before, in seconds: on ALSA the difference of the sequencer queue's real-time
// stamps, taken when the kernel received each message. Summed, they are the exact clock of a
// passage; the moment the message reached the program places it.
class DeltaClock {
public:
    // deltaSeconds: RtMidi's time since the message before (the first one's means nothing);
    // arrivedUs: when the message reached the program, on the monotonic clock.
    qint64 place(double deltaSeconds, qint64 arrivedUs)
    {
        if (!m_started) {
            m_started = true;
            m_seconds = 0;
        } else if (deltaSeconds > 0) {
            // Summed in seconds and rounded once: rounding each delta would gather an error.
            m_seconds += deltaSeconds;
        }
        return m_clock.place(std::llround(m_seconds * 1e6), arrivedUs);
    }
    // The next message is a first one again (a port opened).
    void reset()
    {
        m_started = false;
        m_clock.reset();
    }

private:
    bool m_started = false;
    double m_seconds = 0;
    PassageClock m_clock;
};
