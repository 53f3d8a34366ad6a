#pragma once

// A JACK server of the test's own (dummy driver) with a MIDI keyboard of the tests on it: what the
// program's piano tests play on.

#include "support/JackServer.h"
#include "support/midisend/MidiSender.h"

#include <QString>

#include <memory>
#include <string>

struct JackKeyboard {
    std::unique_ptr<JackServer> jack;
    std::unique_ptr<MidiSender> keys;

    // Starts the server and opens the keyboard's port client:port; false with the reason.
    bool open(const char* client, const char* port, QString& error, int periodFrames = 256)
    {
        jack = std::make_unique<JackServer>(periodFrames);
        if (!jack->start(error))
            return false;
        keys = std::make_unique<MidiSender>();
        std::string why;
        if (!keys->open(client, port, why)) {
            error = QString::fromStdString(why);
            return false;
        }
        return true;
    }
    // The keyboard first: it is a client of the server.
    void close()
    {
        keys.reset();
        jack.reset();
    }
};
