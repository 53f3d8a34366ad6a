// Sends real key events to the X server named by $DISPLAY, by keysym name:
//   xkeys press z release z        xkeys tap KP_Subtract        xkeys hold z 1500
//   xkeys sleep 200                xkeys numlock on|off|query   xkeys repeat on|off
//   xkeys code 52                  (a physical key by its X key code, whatever the layout prints)
#include "XKeys.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: xkeys COMMAND...\n"
                 "  press KEY | release KEY | tap KEY | hold KEY MS | sleep MS\n"
                 "  numlock on|off|query | repeat on|off | code KEYCODE (taps it)\n"
                 "KEY is a keysym name: z, space, KP_Subtract, KP_Multiply, KP_Divide, Num_Lock, Next, KP_3\n");
    return 2;
}

bool toInt(const char* text, int& value)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < 0 || v > 600000)
        return false;
    value = int(v);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return usage();
    XKeys keys;
    if (!keys.isOpen()) {
        std::fprintf(stderr, "xkeys: cannot open the display or it lacks XTest\n");
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string cmd = argv[i];
        const bool hasArg = i + 1 < argc;
        bool ok = hasArg;
        if (!hasArg) {
        } else if (cmd == "press") {
            ok = keys.press(argv[++i]);
        } else if (cmd == "release") {
            ok = keys.release(argv[++i]);
        } else if (cmd == "tap") {
            ok = keys.tap(argv[++i]);
        } else if (cmd == "hold") {
            const std::string key = argv[++i];
            int ms = 0;
            ok = i + 1 < argc && toInt(argv[++i], ms) && keys.hold(key, ms);
        } else if (cmd == "code") {
            int code = 0;
            ok = toInt(argv[++i], code) && keys.tapCode(code);
        } else if (cmd == "sleep") {
            int ms = 0;
            ok = toInt(argv[++i], ms);
            if (ok)
                XKeys::sleepMs(ms);
        } else if (cmd == "numlock") {
            const std::string arg = argv[++i];
            if (arg == "query")
                std::printf("%s\n", keys.numLockOn() ? "on" : "off");
            else if (arg == "on" || arg == "off")
                keys.setNumLock(arg == "on");
            else
                ok = false;
        } else if (cmd == "repeat") {
            const std::string arg = argv[++i];
            ok = arg == "on" || arg == "off";
            if (ok)
                keys.setAutoRepeat(arg == "on");
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "xkeys: cannot do '%s' (argument %d)\n", cmd.c_str(), i);
            return usage();
        }
    }
    return 0;
}
