#pragma once

// A hand. Its value indexes the per-hand arrays.
enum class Side { Left = 0, Right = 1 };
