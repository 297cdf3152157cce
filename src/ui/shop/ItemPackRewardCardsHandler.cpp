/*
 * Records where each reward card rests, gives the cards' widgets one continuous depth order and
 * can put the cards back later. Initialize fills vectors parallel to m_items, so one index means
 * the same card in each of them, and ResetHandler relies on that. Call Initialize while the cards
 * are at home, since the pose they have then becomes the one restored.
 */
#include "ui/shop/ItemPackRewardCardsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"
#include "ui/shop/RewardItemHandler.h"

#include <algorithm>

namespace game {

ItemPackRewardCardsHandler::TransformInfo::TransformInfo(const engine::Transform& transform)
    : pos(transform.LocalPosition()), rot(transform.LocalRotation())
{
}

void ItemPackRewardCardsHandler::Initialize()
{
    const std::size_t count = m_items.size();
    // A null card keeps an empty reference and a default pose at its index, so the vectors stay
    // aligned.
    gameObjects.assign(count, engine::Ref<engine::GameObject>());
    transforms.assign(count, engine::Ref<engine::Transform>());
    transformInfos.assign(count, TransformInfo());
    uiwidgets.clear();
    int depth = FirstDepth;
    for (std::size_t i = 0; i < count; ++i) {
        RewardItemHandler* card = m_items[i].Get();
        if (!card) continue;
        engine::GameObject& object = card->GetGameObject();
        // The card must be active before its widgets are gathered, or the IsActiveAndEnabled test
        // would drop them.
        object.SetActive(true);
        transforms[i] = &card->GetTransform();
        gameObjects[i] = &object;
        transformInfos[i] = TransformInfo(card->GetTransform());
        std::vector<engine::UIWidget*> widgets;
        for (engine::UIWidget* widget : object.GetComponentsInChildren<engine::UIWidget>())
            if (widget->IsActiveAndEnabled()) widgets.push_back(widget);
        std::stable_sort(widgets.begin(), widgets.end(),
                         [](const engine::UIWidget* a, const engine::UIWidget* b) { return a->Depth() < b->Depth(); });
        // The counter runs on from card to card: three widgets on the first card take 31, 32 and
        // 33, and the next card starts at 34.
        for (engine::UIWidget* widget : widgets) {
            widget->SetDepth(depth++);
            uiwidgets.emplace_back(widget);
        }
        card->Hide();
        object.SetActive(false);
    }
}

void ItemPackRewardCardsHandler::ResetHandler()
{
    // Before Initialize the vectors are empty and nothing happens.
    for (std::size_t i = 0; i < transforms.size() && i < transformInfos.size(); ++i) {
        if (engine::Transform* transform = transforms[i].Get()) {
            transform->SetLocalPosition(transformInfos[i].pos);
            transform->SetLocalRotation(transformInfos[i].rot);
        }
        if (i < gameObjects.size())
            if (engine::GameObject* object = gameObjects[i].Get()) object->SetActive(false);
    }
}

} // namespace game
