#pragma once

// Asks the X server to report a held key as repeated presses only, without the release that
// otherwise comes before each repeat. Does nothing on other platforms.
void enableDetectableAutoRepeat();
