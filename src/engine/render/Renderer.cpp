#include "engine/render/Renderer.h"

namespace engine {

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
