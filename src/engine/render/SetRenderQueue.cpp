#include "engine/render/SetRenderQueue.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

void SetRenderQueue::Start() {
    Renderer* renderer = GetComponent<Renderer>();
    const std::shared_ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    if (material && material->RenderQueue() != renderQueue) {
        mMat_ = material->Copy();
        mMat_->SetRenderQueue(renderQueue);
        shared_ = material;
        renderer_ = renderer;
        renderer->SetSharedMaterial(mMat_);
    }
    SetEnabled(false);
}

void SetRenderQueue::OnDestroy() {
    // A renderer that outlives the component goes back to the material it
    // shares with the others rather than keep drawing a copy nobody owns.
    Renderer* renderer = renderer_.Get();
    if (renderer && !renderer->IsDestroying() && renderer->SharedMaterial() == mMat_) renderer->SetSharedMaterial(shared_);
    mMat_.reset();
    shared_.reset();
}

} // namespace engine
