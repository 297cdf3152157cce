#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class Material;
class Renderer;

// Puts its object's renderer into another render queue. When it starts it
// takes the renderer of its object (a particle system draws through the
// ParticleSystemRenderer beside it, so that is the one taken then); when the
// renderer's material is in another queue than `renderQueue`, the renderer
// gets a private copy in `renderQueue`, and the material it shares with
// others is left alone; when the queues are equal nothing is copied. It works
// once and then switches itself off; the copy goes with the component.
class SetRenderQueue final : public Component {
public:
    // Set per object by the templates.
    int renderQueue = 3000;

    // The copy made for the renderer, if one was needed.
    const std::shared_ptr<Material>& OwnMaterial() const { return mMat_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Material> mMat_;
    std::shared_ptr<Material> shared_;  // what the renderer drew with before
    Ref<Renderer> renderer_;
};

} // namespace engine
