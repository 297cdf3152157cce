/*
 * Drives a camera effect in two stages. Update copies the reference camera, sizes the quad and
 * writes the animated values into the private material. OnRenderImage then draws the camera's
 * image through that material and gives the quad an unprocessed copy. The private materials are
 * made in Start, so the code using them checks for null. Animation time runs from the latest
 * enable.
 */
#include "effects/FxDrawQuad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace game {

// Not clamped: with a duration of 2, time 1 reads the curves at 0.5 and time 3 at 1.5, where the
// curve itself decides the value.
float FxDrawQuad::MatAnim::at(float time) const { return duration == 0.0f ? 0.0f : time / duration; }

float FxDrawQuad::MatAnim::GetFloat(float time) const { return x.Evaluate(at(time)); }

glm::vec2 FxDrawQuad::MatAnim::GetVector2(float time) const
{
    const float t = at(time);
    return {x.Evaluate(t), y.Evaluate(t)};
}

glm::vec4 FxDrawQuad::MatAnim::GetVector(float time) const
{
    const float t = at(time);
    return {x.Evaluate(t), y.Evaluate(t), z.Evaluate(t), w.Evaluate(t)};
}

engine::Color FxDrawQuad::MatAnim::GetColor(float time) const
{
    const glm::vec4 v = GetVector(time);
    return {v.x, v.y, v.z, v.w};
}

void FxDrawQuad::Awake() { cam_ = GetGameObject().GetComponent<engine::Camera>(); }

void FxDrawQuad::Start()
{
    // Private copies, never saved with the scene: the shared materials of the
    // template keep their values for the other instances.
    if (!m_material && material)
        m_material = material->Copy();
    if (!m_renderMeshMaterial && renderMeshMaterial)
        m_renderMeshMaterial = renderMeshMaterial->Copy();
}

// Enabling the component again restarts its animations from time 0.
void FxDrawQuad::OnEnable() { startTime_ = engine::Time::GameTime(); }

void FxDrawQuad::OnDestroy()
{
    m_material.reset();
    m_renderMeshMaterial.reset();
    frame_.reset();
}

void FxDrawQuad::findReference()
{
    // The search repeats each frame until a camera is found, and starts again if the reference
    // goes null.
    if (refCam_)
        return;
    for (engine::Camera* camera : engine::Camera::AllCameras()) {
        // Its own camera is passed over, or it could end up copying itself.
        if (camera == cam_.Get())
            continue;
        const engine::GameObject& object = camera->GetGameObject();
        if (object.Layer() == ReferenceLayer && object.CompareTag("MainCamera")) {
            refCam_ = camera;
            return;
        }
    }
}

void FxDrawQuad::Update()
{
    findReference();
    engine::Camera* own = cam_.Get();
    if (const engine::Camera* reference = refCam_.Get(); reference && own) {
        // CopyFrom takes the settings and the reference's world pose.
        own->CopyFrom(*reference);
    }
    if (engine::Transform* quad = renderMeshTrans.Get()) {
        const int height = engine::Screen::Height();
        // A screen of height 0 would divide by zero, so the aspect falls back to 1.
        const float aspect = height > 0 ? float(engine::Screen::Width()) / float(height) : 1.0f;
        glm::vec3 scale{aspect * scaleFactor, scaleFactor, scaleFactor};
        for (int i = 0; i < 3; ++i) {
            // Divides out the mesh's own size; an axis of 0 or less is left as it is. At 1920 x
            // 1080 with the default settings the scale becomes about (1.78, 0.5, 1).
            if (originSize[i] > 0.0f)
                scale[i] /= originSize[i];
        }
        quad->SetLocalScale(scale);
    }
    // Subtracted as doubles and narrowed afterwards, so a long-running clock does not coarsen the
    // animation time.
    applyAnimations(float(engine::Time::GameTime() - startTime_));
}

void FxDrawQuad::applyAnimations(float time)
{
    engine::Material* post = m_material.get();
    // Entries apply in list order, so for the same property the last one wins.
    for (const MatAnim& entry : anim) {
        switch (entry.type) {
        case PropType::Float:
            if (post) post->SetFloat(entry.name, entry.GetFloat(time));
            break;
        case PropType::Vector:
            if (post) post->SetVector(entry.name, entry.GetVector(time));
            break;
        case PropType::Color:
            if (post) post->SetColor(entry.name, entry.GetColor(time));
            break;
        case PropType::TextureOffset:
            if (post) post->SetTextureOffset(entry.name, entry.GetVector2(time));
            break;
        case PropType::TextureScale:
            if (post) post->SetTextureScale(entry.name, entry.GetVector2(time));
            break;
        case PropType::RenderMeshEnabled:
            // Needs no material, unlike the other types. The flag reaches the renderer in
            // OnRenderImage, and 0.5 itself counts as on.
            renderMeshEnabled = entry.GetFloat(time) >= 0.5f;
            break;
        }
    }
}

void FxDrawQuad::OnRenderImage(engine::RenderDevice& device, const std::shared_ptr<engine::Texture>& source,
                               const engine::Texture* destination)
{
    engine::Graphics::Blit(device, source, destination, m_material.get());
    if (m_renderMeshMaterial && source) {
        // The camera's image lives in a render texture the next camera draws
        // into again: the quad keeps a copy of its own.
        if (!frame_ || frame_->Width() != source->Width() || frame_->Height() != source->Height())
            frame_ = engine::Texture::RenderTarget(source->Width(), source->Height(), "FxDrawQuad frame");
        // Set after each successful copy, since a change of size makes `frame_` a new texture; if
        // the copy fails, the material keeps the texture it had.
        if (engine::Graphics::Blit(device, source, frame_.get()))
            m_renderMeshMaterial->SetMainTexture(frame_);
    }
    if (engine::Renderer* quad = renderMesh.Get()) {
        quad->SetEnabled(renderMeshEnabled);
        // Compared first, so the material is assigned only when the renderer holds a different
        // one.
        if (m_renderMeshMaterial && quad->SharedMaterial() != m_renderMeshMaterial)
            quad->SetSharedMaterial(m_renderMeshMaterial);
    }
}

} // namespace game
