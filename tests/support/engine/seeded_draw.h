// Makes the C run time's generator give a chosen number as its next draw.
#pragma once

#include <cstdlib>

inline void SeedForDraw(int draw) {
    unsigned seed = 0;
    for (std::srand(seed); std::rand() != draw;)
        std::srand(++seed);
    std::srand(seed);
}
