#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {
namespace {

// Every renderer alive, kept in the world's order. Each camera of each frame
// asks for them: walking these beats walking every object of the world.
struct Registry {
    std::vector<Renderer*> renderers;
    bool sorted = true;
};

Registry& registry() {
    static Registry all;
    return all;
}

} // namespace

Renderer::Renderer() {
    // Made before its object adopts it: placed when the list is next read.
    registry().renderers.push_back(this);
    registry().sorted = false;
}

Renderer::~Renderer() { std::erase(registry().renderers, this); }

std::vector<Renderer*> Renderer::Live() {
    Registry& all = registry();
    if (!all.sorted) {
        // Instance ids grow with creation: the world keeps its objects in
        // that order, and each object its components.
        std::sort(all.renderers.begin(), all.renderers.end(), [](const Renderer* a, const Renderer* b) {
            const int objectA = a->GetGameObject().InstanceId(), objectB = b->GetGameObject().InstanceId();
            if (objectA != objectB) return objectA < objectB;
            return a->InstanceId() < b->InstanceId();
        });
        all.sorted = true;
    }
    std::vector<Renderer*> live;
    live.reserve(all.renderers.size());
    for (Renderer* renderer : all.renderers) {
        const GameObject& object = renderer->GetGameObject();
        if (renderer->IsDestroying() || object.IsDestroying() || !object.ActiveInHierarchy()) continue;
        live.push_back(renderer);
    }
    return live;
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
    } else {
        materials_.front() = std::move(material);
        owned_.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

Material* Renderer::GetMaterial() {
    if (materials_.empty() || !materials_.front()) return nullptr;
    if (!owned_.front()) {
        materials_.front() = materials_.front()->Copy();
        owned_.front() = true;
    }
    return materials_.front().get();
}

std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (!materials_[i]) {
            out.push_back(nullptr);
            continue;
        }
        if (!owned_[i]) {
            materials_[i] = materials_[i]->Copy();
            owned_[i] = true;
        }
        out.push_back(materials_[i].get());
    }
    return out;
}

} // namespace engine
