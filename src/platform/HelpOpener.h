#pragma once

#include <QString>

// The help viewer. Shows a help file at its default topic in a window of its own, unless it is
// showing that file already, in which case it only comes to the front. A file that cannot be shown
// shows nothing: the program reports no help failure.
class HelpOpener {
public:
    virtual ~HelpOpener() = default;
    virtual void showHelp(const QString& helpFile) = 0;
};
