#pragma once

// The pictures are compiled into the widgets library, a static library: its resources must be
// registered by name before first use, or the linker drops them.
void ensureResources();
