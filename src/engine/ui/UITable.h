#pragma once

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <functional>

namespace engine {

// Lays its active children out in `columns` columns (0 = one row) by their
// own sizes: each column as wide as its widest cell, each row as tall as its
// tallest, with `padding` around every cell, downwards (or upwards).
class UITable : public Component {
public:
    enum class Direction { Down, Up };

    int columns = 0;
    Direction direction = Direction::Down;
    glm::vec2 padding{0.0f};
    bool hideInactive = true;
    std::function<void()> onReposition;

    void Reposition();
    void MarkForReposition() { repositionNow_ = true; }

protected:
    void Start() override { Reposition(); }
    void LateUpdate() override;

private:
    bool repositionNow_ = false;
};

} // namespace engine
