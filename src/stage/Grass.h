#pragma once
#include <string>

/// One kind of grass piece GrassBorn scatters (scene values).
class Grass {
public:
    /// Template name of the piece.
    std::string GrassObject;
    /// Selection weight. The weights of a GrassBorn are read in order as a cumulative
    /// distribution over 0..1: a draw r picks the first kind whose running sum reaches r, and
    /// nothing when the sum stays below r.
    float TyLe = 0.f;
    /// Range of the uniform scale a piece gets.
    float MinScale = 1.f;
    float MaxScale = 1.f;
};
