#pragma once

#include "engine/render/Color.h"
#include "engine/render/Image.h"

#include <string>
#include <vector>

namespace artgen {

// What a sprite shows, drawn from shapes alone: no picture prints a word or a
// letter. The pictures that stand for one thing of many (a skill, an item, a
// hero, a pack) take their shape and colours from its id, so that two of them
// never look alike.
struct Picture {
    std::string kind;
    int id = 0;               // the thing's id (the last number of the sprite's name)
    engine::Color color;      // the main colour, where the kind has one
    int count = 0;            // how many: gems of a pile, segments of a digit's value, a level
    bool open = false;        // an open chest
    std::string variant;      // which of its kind's shapes, where a kind has several (a weapon's "bow", a skill's "flame")
};

class Pictures {
public:
    // The kinds DrawPicture knows.
    static const std::vector<std::string>& Kinds();
    static bool Known(const std::string& kind);
    // Whether a kind has the variant: a weapon its kind ("sword", "bow", ...),
    // a skill its sign ("arrow", "flame", "heal", "blink", ...).
    static bool KnownVariant(const std::string& kind, const std::string& variant);
    static std::vector<std::string> Variants(const std::string& kind);
    // Draws the picture into the rectangle (the picture keeps its own
    // proportions and stands centred in it). Unknown kinds draw nothing.
    static void Draw(engine::Image& image, const Picture& picture, float x, float y, float w, float h);
    // The colour an id stands in: one of thirteen hues.
    static engine::Color HueOf(int id, float saturation = 0.6f, float value = 0.9f);
};

} // namespace artgen
