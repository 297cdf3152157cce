#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class GameObject;
class Transform;
class UIWidget;
} // namespace engine

namespace game {

class RewardItemHandler;

// The reward cards of the pack opening's all-cards view: a fixed set of
// cards whose home poses it records and whose widgets it numbers into one
// drawing order, card above card from depth 31 up.
class ItemPackRewardCardsHandler : public engine::Component {
public:
    static constexpr int FirstDepth = 31;

    // A card's home pose.
    struct TransformInfo {
        glm::vec3 pos{0.0f};
        glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
        TransformInfo() = default;
        explicit TransformInfo(const engine::Transform& transform);
    };

    std::vector<engine::Ref<RewardItemHandler>> m_items;
    std::vector<engine::Ref<engine::Transform>> transforms;
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    std::vector<TransformInfo> transformInfos;
    std::vector<engine::Ref<engine::UIWidget>> uiwidgets;

    // Records each card and numbers the widgets shown on it now (by their
    // depth, ties in tree order); then hides the card.
    void Initialize();
    int Count() const { return static_cast<int>(m_items.size()); }
    const std::vector<engine::Ref<RewardItemHandler>>& items() const { return m_items; }
    // Every card back to its home position and rotation (its scale stays), hidden.
    void ResetHandler();
    void Hide() { ResetHandler(); }
};

} // namespace game
