#pragma once

#include "platform/MidiInput.h"

// A MIDI input whose sources and messages the test sets; it records what it was asked to follow.
class FakeMidiInput final : public MidiInput {
public:
    MidiListing listing;
    QList<MidiSource> followed;
    bool open = false;

    MidiListing listSources() override { return listing; }
    void follow(const MidiSource& source) override
    {
        followed.append(source);
        open = !source.isNone();
    }
    bool isOpen() const override { return open; }

    void play(std::initializer_list<int> bytes)
    {
        QByteArray played;
        for (int b : bytes)
            played.append(char(b));
        emit message(played);
    }
    void loseSource(const MidiSource& source)
    {
        open = false;
        emit lost(source);
    }
    // The source is there again (switched on, plugged in, its server restarted).
    void regainSource(const MidiSource& source)
    {
        open = true;
        emit opened(source);
    }
};
