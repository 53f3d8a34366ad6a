#pragma once

#include <QString>

class ChoicesFile;

// The pianist whose practice the history keeps, remembered in the per-user settings so a restart
// does not split one person's history into a name and no name. The results log's name is not
// kept here: it starts afresh every time.
namespace PianistSetting {
// Empty when none was ever confirmed.
QString remembered(const ChoicesFile& settings);
// Written through at once; false when the settings file could not be written.
bool remember(ChoicesFile& settings, const QString& name);
} // namespace PianistSetting
