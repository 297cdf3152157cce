#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class UISprite;
class UITexture;
} // namespace engine

namespace game {

// Beside a sprite widget: shows one sprite of an atlas that may live in a
// downloaded bundle, loading the atlas in the background and applying the
// sprite once it is there. Enabled exactly while a load is pending.
class QxAtlasLoader final : public engine::Component {
public:
    // Starts nothing when atlas, sprite and gray flag are those already set
    // and a load is pending or the widget already shows that sprite;
    // otherwise stores everything and tries at once.
    void SetSprite(const std::string& atlas, const std::string& sprite, bool snap = false, bool gray = false,
                   bool changeSize = false, int maxSize = 0, int setSize = 0);

    const std::string& atlasName() const { return atlasName_; }
    const std::string& spriteName() const { return spriteName_; }
    // The atlas path and the object name this loader asks for (gray applied).
    std::string RequestedPath() const;

    void Update() override;

private:
    engine::Ref<engine::UISprite> sprite_;
    std::string atlasName_;
    std::string spriteName_;
    bool pixelSnap_ = false;
    bool isGrayed_ = false;
    bool changeSize_ = false;
    int maxSize_ = 0;
    int setSize_ = 0;
};

// The same for a texture widget and a texture.
class QxTextureLoader final : public engine::Component {
public:
    void SetTexture(const std::string& texture, bool snap = false);
    const std::string& textureName() const { return textureName_; }
    void Update() override;

private:
    engine::Ref<engine::UITexture> texture_;
    std::string textureName_;
    bool pixelSnap_ = false;
};

} // namespace game
