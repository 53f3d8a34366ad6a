// Plays notes into JACK, as a piano would:
//   midisend [--client NAME] [--port NAME] [--to INPUT] [--wait-connected MS] [--gap MS] NOTE[:VELOCITY] ...
// Registers NAME:PORT (default velmora-piano:keys), connects it to INPUT if given, waits until
// something listens, then strikes each note (velocity 64 by default) and releases it GAP ms later.
#include "MidiSender.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

int main(int argc, char* argv[])
{
    std::string client = "velmora-piano", port = "keys", to;
    int waitMs = 5000, gapMs = 100;
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; i += 2) {
        if (i + 1 >= argc) {
            std::fprintf(stderr, "midisend: %s needs a value\n", argv[i]);
            return 2;
        }
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--client") client = value;
        else if (option == "--port") port = value;
        else if (option == "--to") to = value;
        else if (option == "--wait-connected") waitMs = std::atoi(value.c_str());
        else if (option == "--gap") gapMs = std::atoi(value.c_str());
        else {
            std::fprintf(stderr, "midisend: unknown option %s\n", option.c_str());
            return 2;
        }
    }
    MidiSender sender;
    std::string error;
    if (!sender.open(client, port, error)) {
        std::fprintf(stderr, "midisend: %s\n", error.c_str());
        return 1;
    }
    if (!to.empty() && !sender.connectTo(to)) {
        std::fprintf(stderr, "midisend: cannot connect to %s\n", to.c_str());
        return 1;
    }
    if (!sender.waitConnected(waitMs)) {
        std::fprintf(stderr, "midisend: nothing listens to %s\n", sender.portName().c_str());
        return 1;
    }
    for (; i < argc; ++i) {
        const char* colon = std::strchr(argv[i], ':');
        const int note = std::atoi(argv[i]);
        const int velocity = colon ? std::atoi(colon + 1) : 64;
        sender.noteOn(note, velocity);
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
        sender.noteOff(note);
    }
    sender.drain(1000);
    // The last period must reach the listener before the port goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
