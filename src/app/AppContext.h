#pragma once

#include "kit/WindowContext.h"

#include <QString>

#include <functional>

class HelpOpener;
class HistoryRecorder;
class RegistryReader;

// Everything the program shares, wired once by main(): what every window uses, and what only the
// app layer's own windows need (the Help menu's: the registry and the search path, to find the
// system information tool, and the help viewer). Tests pass fakes where a case must be exact.
struct AppContext : WindowContext {
    RegistryReader& registry;
    HelpOpener& help;
    // The directories programs are looked for in, separated as in PATH; read when it is needed.
    std::function<QString()> searchPath;
    // Keeps every answer of every window; none where nothing is to be kept.
    HistoryRecorder* history = nullptr;
};
