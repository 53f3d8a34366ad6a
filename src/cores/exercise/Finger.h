#pragma once

#include "cores/exercise/Side.h"

// A finger of a hand, whatever answers for it: a computer key, a piano key.
struct Finger {
    Side side;
    int number; // 1 thumb .. 5 little finger
};
