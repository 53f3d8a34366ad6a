// Plays notes into JACK, as a piano would:
//   midisend [--client NAME] [--port NAME] [--to INPUT] [--wait-connected MS] [--gap MS] [--hold 1]
//            [--twice 1] NOTE[:VELOCITY] ...
// Registers NAME:PORT (default velmora-piano:keys), connects it to INPUT if given, waits until
// something listens, then strikes each note (velocity 64 by default) and releases it GAP ms later.
// --hold 1: strikes the notes and keeps them down; prints "holding" once they have left and stays
// until it is killed (a piano whose program dies with keys held). --twice 1: every message twice,
// one period apart, as a JACK server restarted under a connected keyboard was seen to deliver.
#include "MidiSender.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char* argv[])
{
    std::string client = "velmora-piano", port = "keys", to;
    int waitMs = 5000, gapMs = 100;
    bool hold = false, twice = false;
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
        else if (option == "--hold") hold = std::atoi(value.c_str()) != 0;
        else if (option == "--twice") twice = std::atoi(value.c_str()) != 0;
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
    const auto send = [&](std::vector<std::uint8_t> bytes) { return twice ? sender.sendTwice(bytes) : sender.send(bytes); };
    for (; i < argc; ++i) {
        const char* colon = std::strchr(argv[i], ':');
        const auto note = std::uint8_t(std::atoi(argv[i]));
        const auto velocity = std::uint8_t(colon ? std::atoi(colon + 1) : 64);
        send({0x90, note, velocity});
        if (hold)
            continue;
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
        send({0x80, note, 0});
    }
    sender.drain(1000);
    if (hold) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // out of JACK within a period
        std::printf("holding\n");
        std::fflush(stdout);
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(60));
    }
    // The last period must reach the listener before the port goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
