#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/ImageEffect.h"

namespace engine {
class Camera;
class Material;
class Renderer;
class Texture;
class Transform;
} // namespace engine

namespace game {

// On a secondary camera: follows the game's main camera (the first camera on
// layer 15 tagged "MainCamera"), post-processes what it renders through a
// private copy of `material` whose properties `anim` drives over time, and
// hands the unprocessed image to a quad (`renderMesh`) scaled to the
// screen's aspect ratio. Only templates carry it.
class FxDrawQuad final : public engine::ImageEffect {
public:
    static constexpr int ReferenceLayer = 15;

    enum class PropType { Float = 0, Vector = 1, Color = 2, TextureOffset = 3, TextureScale = 4, RenderMeshEnabled = 5 };

    // One animated property of the post-processing material; its curves are
    // read at the animation time over `duration` (at 0 for a zero duration).
    struct MatAnim {
        std::string name;
        float duration = 1.0f;
        PropType type = PropType::Float;
        engine::AnimationCurve x, y, z, w;

        float GetFloat(float time) const;
        glm::vec2 GetVector2(float time) const;
        glm::vec4 GetVector(float time) const;
        engine::Color GetColor(float time) const;

    private:
        float at(float time) const;
    };

    // Template settings.
    std::shared_ptr<engine::Material> material;
    std::vector<MatAnim> anim;
    std::shared_ptr<engine::Material> renderMeshMaterial;
    engine::Ref<engine::Renderer> renderMesh;
    engine::Ref<engine::Transform> renderMeshTrans;
    glm::vec3 originSize{1.0f, 2.0f, 1.0f};
    float scaleFactor = 1.0f;

    // Run-time state.
    engine::Camera* OwnCamera() const { return cam_.Get(); }
    engine::Camera* ReferenceCamera() const { return refCam_.Get(); }
    // The private copies (null before the first frame and after destruction).
    engine::Material* PostMaterial() const { return m_material.get(); }
    engine::Material* QuadMaterial() const { return m_renderMeshMaterial.get(); }
    bool RenderMeshEnabled() const { return renderMeshEnabled; }

    void OnRenderImage(engine::RenderDevice& device, const std::shared_ptr<engine::Texture>& source,
                       const engine::Texture* destination) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void findReference();
    void applyAnimations(float time);

    engine::Ref<engine::Camera> cam_;
    engine::Ref<engine::Camera> refCam_;
    std::shared_ptr<engine::Material> m_material;
    std::shared_ptr<engine::Material> m_renderMeshMaterial;
    std::shared_ptr<engine::Texture> frame_;
    double startTime_ = 0.0;
    bool renderMeshEnabled = true;
};

} // namespace game
