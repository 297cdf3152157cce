#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Image;

// The pointer cursor of the window: shown or hidden, and its shape.
// Without a window the state is kept and applied when SDL's video runs.
class Cursor {
public:
    enum class Shape { Arrow, Hand, Wait, Text };
    // How an image cursor is drawn: by the system where it can (Auto), or
    // always by the system here too, as this engine draws no cursor itself.
    enum class Mode { Auto, ForceSoftware };

    // The image cursor last asked for: its size, the hot spot (pixels from
    // the image's top left) and whether the window shows it.
    struct ImageState {
        bool set = false;
        int width = 0;
        int height = 0;
        glm::ivec2 hotSpot{0, 0};
        Mode mode = Mode::Auto;
        bool applied = false;
    };

    // An image as the cursor with its hot spot (limited to the image). Without
    // a window it is only recorded. An empty image goes back to the shape.
    static void SetImage(const Image& image, glm::ivec2 hotSpot, Mode mode);
    static const ImageState& GetImage();

    static void SetVisible(bool visible);
    static bool IsVisible();
    static void SetShape(Shape shape);
    static Shape GetShape();
};

} // namespace engine
