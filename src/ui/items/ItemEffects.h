#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class ObjectTemplate;
class Transform;
class UIWidget;
} // namespace engine

namespace game {

// The decorations the item widgets put on their pictures: effect templates
// under "gui/uifx/" loaded once per rarity for every widget of a kind, and
// one instance per widget, rebuilt only when the resource name changes.
class ItemEffects {
public:
    // Slots 0 to 4, by rarity; slot 0 is never used by the widgets.
    using SharedTable = std::array<std::shared_ptr<const engine::ObjectTemplate>, 5>;

    // The resource of `slot`, loaded on first need; a load that found
    // nothing is tried again next time.
    static std::shared_ptr<const engine::ObjectTemplate> Shared(SharedTable& table, int slot, const std::string& name);
    // `effect` made an instance named `name` under `parent`: an instance of
    // another name is destroyed first; a new one sits at local zero with
    // scale one and the parent's layer. The instance, or none when there is
    // no resource.
    static engine::GameObject* Keep(engine::Ref<engine::GameObject>& effect, const std::string& name,
                                    const engine::ObjectTemplate* resource, engine::Transform& parent);
    // The widgets under `effect`, in their order, get depths from `depth` + 1 on.
    static void DepthsAbove(engine::GameObject& effect, int depth);
    // "<prefix>" followed by `number` as two digits.
    static std::string TwoDigits(const std::string& prefix, int number);
};

} // namespace game
