/*
 * Puts an atlas sprite or a texture on the widget beside the loader once its asset has loaded. The
 * setters store what is wanted, enable the component and call Update at once, so an asset that is
 * already there shows without a frame's delay. Update asks the asset manager again on each run and
 * returns early while the request is pending. Its last step disables the component whether or not
 * the asset was found, so a failed load is not retried by itself.
 */
#include "assets/QxAtlasLoader.h"

#include "assets/QxAssetManager.h"
#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace game {

namespace {

// The gray variant: another object of the same bundle, or another resource.
struct AtlasRequest {
    std::string path;
    std::string object;  // empty: the first atlas
};

// If GetAssetName yields "icons", gray asks for the object "icons_gray" under the same path. If it
// yields nothing, the path "ui/icons" becomes "ui/icons_gray" and the object stays empty.
AtlasRequest RequestOf(const std::string& atlas, bool gray) {
    AtlasRequest request{atlas, QxAssetManager::GetAssetName(atlas).value_or(std::string())};
    if (gray) {
        if (!request.object.empty())
            request.object += "_gray";
        else
            request.path += "_gray";
    }
    return request;
}

} // namespace

std::string QxAtlasLoader::RequestedPath() const {
    const AtlasRequest request = RequestOf(atlasName_, isGrayed_);
    return request.object.empty() ? request.path : request.path + "#" + request.object;
}

void QxAtlasLoader::SetSprite(const std::string& atlas, const std::string& sprite, bool snap, bool gray,
                              bool changeSize, int maxSize, int setSize) {
    if (atlas == atlasName_ && sprite == spriteName_ && gray == isGrayed_) {
        if (Enabled()) return;
        // With no load pending, the widget's own sprite name decides: if something else has
        // replaced the sprite since, the load runs again.
        if (engine::UISprite* widget = sprite_.Get(); widget && widget->SpriteName() == sprite) return;
    }
    SetEnabled(true);
    atlasName_ = atlas;
    spriteName_ = sprite;
    pixelSnap_ = snap;
    isGrayed_ = gray;
    changeSize_ = changeSize;
    maxSize_ = maxSize;
    setSize_ = setSize;
    Update();
}

void QxAtlasLoader::Update() {
    // Without a widget the code falls through to SetEnabled(false), so the error is logged once
    // for a call and not on every frame.
    if (!sprite_) {
        sprite_ = engine::Ref<engine::UISprite>(GetGameObject().GetComponent<engine::UISprite>());
        if (!sprite_) Log::Error("QxAtlasLoader: no sprite widget found on {0}", GetGameObject().Name());
    }
    engine::UISprite* widget = sprite_.Get();
    if (widget && !atlasName_.empty() && !spriteName_.empty()) {
        const AtlasRequest wanted = RequestOf(atlasName_, isGrayed_);
        QxAssetRequestPtr request = QxAssetManager::Instance()->LoadObjectAsync<engine::Atlas>(wanted.path);
        if (request && !request->isDone()) return;  // again next frame
        std::shared_ptr<engine::Atlas> atlas = request ? request->GetAsset<engine::Atlas>(wanted.object) : nullptr;
        if (atlas) {
            if (const engine::Sprite* sprite = atlas->Find(spriteName_)) {
                widget->SetSprite(*sprite);
                if (pixelSnap_) {
                    // The local scale is saved and put back, so the snap leaves the transform's
                    // scale as it was.
                    const glm::vec3 scale = widget->GetTransform().LocalScale();
                    widget->MakePixelPerfect();
                    widget->GetTransform().SetLocalScale(scale);
                }
                // Only a sprite large both ways is shrunk.
                if (changeSize_ && widget->Width() > maxSize_ && widget->Height() > maxSize_)
                    widget->SetDimensions(setSize_, setSize_);
            }
        }
    }
    SetEnabled(false);
}

void QxTextureLoader::SetTexture(const std::string& texture, bool snap) {
    if (texture == textureName_) {
        if (Enabled()) return;
        engine::UITexture* widget = texture_.Get();
        // The wanted name may be a path while the texture has a short name, hence the suffix test:
        // "ui/forest" matches a texture named "forest".
        if (widget && widget->MainTexture() && texture.ends_with(widget->MainTexture()->Name())) return;
    }
    SetEnabled(true);
    textureName_ = texture;
    pixelSnap_ = snap;
    Update();
}

void QxTextureLoader::Update() {
    if (!texture_) {
        texture_ = engine::Ref<engine::UITexture>(GetGameObject().GetComponent<engine::UITexture>());
        if (!texture_) Log::Error("QxTextureLoader: no texture widget found on {0}", GetGameObject().Name());
    }
    engine::UITexture* widget = texture_.Get();
    if (widget && !textureName_.empty()) {
        QxAssetRequestPtr request = QxAssetManager::Instance()->LoadObjectAsync<engine::Texture>(textureName_);
        if (request && !request->isDone()) return;
        if (auto texture = request ? request->GetAsset<engine::Texture>() : nullptr) {
            widget->SetMainTexture(std::move(texture));
            if (pixelSnap_) widget->MakePixelPerfect();
        }
    }
    SetEnabled(false);
}

} // namespace game
