#pragma once

namespace engine {

// The pointer cursor of the window: shown or hidden, and its shape.
// Without a window the state is kept and applied when SDL's video runs.
class Cursor {
public:
    enum class Shape { Arrow, Hand, Wait, Text };

    static void SetVisible(bool visible);
    static bool IsVisible();
    static void SetShape(Shape shape);
    static Shape GetShape();
};

} // namespace engine
