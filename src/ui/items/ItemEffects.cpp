/*
 * Keeps effect instances for item widgets without holding state of its own: the table and the
 * reference belong to the caller. Shared yields the resource for a slot, Keep turns it into an
 * instance, and DepthsAbove can then lift that instance over a picture.
 */
#include "ui/items/ItemEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/UIWidget.h"

#include <cstdio>

namespace game {

namespace {
void SetLayerBelow(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayerBelow(*object.ChildAt(i), layer);
}
} // namespace

std::shared_ptr<const engine::ObjectTemplate> ItemEffects::Shared(SharedTable& table, int slot,
                                                                  const std::string& name) {
    // The slot alone decides what is returned: once it is filled, name is ignored, so a slot must
    // keep standing for the same resource.
    if (slot < 0 || slot >= static_cast<int>(table.size())) return nullptr;
    auto& entry = table[static_cast<std::size_t>(slot)];
    if (!entry) entry = engine::TemplateLibrary::Shared().Load(name);
    return entry;
}

engine::GameObject* ItemEffects::Keep(engine::Ref<engine::GameObject>& effect, const std::string& name,
                                      const engine::ObjectTemplate* resource, engine::Transform& parent) {
    if (!resource) return nullptr;
    if (engine::GameObject* old = effect.Get(); old && old->Name() != name) {
        engine::Object::Destroy(old);
        effect = nullptr;
    }
    // An instance already marked for destruction is replaced, since it would vanish soon after.
    if (engine::GameObject* kept = effect.Get(); kept && !kept->IsDestroying()) return kept;
    engine::GameObject* made = resource->Instantiate(&parent);
    if (!made) return nullptr;
    made->SetName(name);
    made->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SetLayerBelow(*made, parent.GetGameObject().Layer());
    effect = made;
    return made;
}

// With depth 10, three widgets get 11, 12 and 13.
void ItemEffects::DepthsAbove(engine::GameObject& effect, int depth) {
    int next = depth;
    for (engine::UIWidget* widget : effect.GetComponentsInChildren<engine::UIWidget>(true)) widget->SetDepth(++next);
}

std::string ItemEffects::TwoDigits(const std::string& prefix, int number) {
    // 3 becomes "03" and 123 stays "123"; 16 bytes hold any 32-bit int.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return prefix + digits;
}

} // namespace game
