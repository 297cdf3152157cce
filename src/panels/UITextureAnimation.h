#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"

#include <memory>
#include <vector>

namespace engine {
class Texture;
class UITexture;
} // namespace engine

namespace game {

// Flips a kit texture widget through a list of textures at `fps`, from the
// first texture each time it is enabled. Start-up sorts the textures by
// name. Derived widgets (the energy gauge) replace the three steps; the
// component's hooks only call them.
class UITextureAnimation : public engine::Component {
public:
    // A range of frames; its length counts both ends.
    struct Frames {
        int begin = 0;
        int end = 0;
        Frames() = default;
        Frames(int first, int last) : begin(first), end(last) {}
        int Length() const { return (end > begin ? end - begin : begin - end) + 1; }
    };

    engine::Ref<engine::UITexture> uiTexture;
    std::vector<std::shared_ptr<engine::Texture>> textures;
    int fps = 30;
    bool loop = true;
    // Engine time of the last enabling.
    double startTime = 0.0;

protected:
    virtual void StartDo() {}
    virtual void OnEnableDo();
    virtual void UpdateDo();

    void Start() override;
    void OnEnable() override;
    void Update() override;
};

// Steps a kit texture widget through the cells of one sheet texture by its
// texture rectangle. Cells are numbered column by column from the
// bottom-left: each column is walked upward before the next.
class UITextureSheetAnim : public engine::Component {
public:
    int xCount = 2;
    int yCount = 2;
    int startFrame = 0;
    float speed = 1.0f;
    engine::Ref<engine::UITexture> uitex;

    // The frame for the engine time now, within the sheet (a negative start
    // wraps into it); -1 for a sheet without cells.
    int GetFrame() const;
    // The cell of a frame as (x, y, width, height) in texture space with the
    // origin at the texture's bottom-left; a frame outside the sheet wraps
    // into it, and a sheet without cells gives an empty rectangle.
    engine::Rect GetRect(int frame) const;
    int ShownFrame() const { return m_frame; }

protected:
    void Awake() override;
    void Update() override;

private:
    int m_frame = -1;
};

// Marks an object as a texture movie in templates; it has no behaviour.
class PlayUITextureMovie : public engine::Component {};

} // namespace game
