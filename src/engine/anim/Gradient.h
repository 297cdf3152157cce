#pragma once

#include "engine/render/Color.h"

#include <vector>

namespace engine {

// A colour gradient over 0..1: colour keys and alpha keys, each sorted by
// time, blended linearly between neighbours (or held, in fixed mode). A new
// gradient is opaque white from end to end.
class Gradient {
public:
    struct ColorKey {
        Color color;
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };
    enum class Mode { Blend, Fixed };

    Gradient();
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas, Mode mode = Mode::Blend);
    // From one colour to another (colour and alpha).
    static Gradient TwoColors(Color from, Color to);

    Color Evaluate(float time) const;
    const std::vector<ColorKey>& ColorKeys() const { return colors_; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphas_; }
    Mode GetMode() const { return mode_; }

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
    Mode mode_ = Mode::Blend;
};

} // namespace engine
