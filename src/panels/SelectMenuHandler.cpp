/*
 * Builds a menu by cloning a template once per item, slides the entries in and highlights the one
 * that was clicked. SetItems replaces the old entries and ends in ButtonIn, which places them and
 * starts the tweens; a click goes through the entry's listener to OnItemClick. Entry objects and
 * items share their index, and the listeners rely on that.
 */
#include "panels/SelectMenuHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UICloneable.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/QxEventListener.h"

namespace game {

namespace {

const engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color Unchosen{0.3f, 0.3f, 0.3f, 1.0f};
constexpr float Spacing = 95.0f;

// Looks on the entry object itself, so a template with its label on a child gets neither text nor
// colour.
engine::UILabel* LabelOf(engine::GameObject& entry) {
    return entry.GetComponent<engine::UILabel>();
}

// The entry's sprite lies below its label.
engine::UISprite* SpriteOf(engine::GameObject& entry) {
    // Starts at the children, so a sprite on the entry itself is passed over; the first child in
    // order that yields one wins.
    for (std::size_t i = 0; i < entry.ChildCount(); ++i) {
        if (auto* sprite = entry.ChildAt(i)->GetComponentInChildren<engine::UISprite>(true)) return sprite;
    }
    return nullptr;
}

} // namespace

void SelectMenuHandler::SetItems(std::vector<Item> list) {
    items = std::move(list);
    // This is the y scale that ButtonIn stretches the background to: four items give 1.3.
    bgHeight = float(items.size()) * 0.2f + 0.5f;
    for (const auto& entry : itemObjs) {
        if (engine::GameObject* object = entry.Get()) engine::Object::Destroy(object);
    }
    // Cleared before the template check, so without a template the menu ends up with items but no
    // entries.
    itemObjs.clear();
    engine::GameObject* source = template_.Get();
    if (!source) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::GameObject* entry = engine::UICloneable::CloneTree(*source, &GetTransform());
        entry->SetActive(true);
        if (engine::UILabel* label = LabelOf(*entry)) label->SetText(items[i].text);
        // An item without an action gets no listener, so clicking it does not move the indicator
        // either.
        if (items[i].action) {
            // The listener sits on the entry, not on the menu, so it holds a Ref and checks it at
            // each click.
            engine::Ref<SelectMenuHandler> self(this);
            QxEventListener::Get(*entry)->onClick = [self, i](engine::GameObject&) {
                if (SelectMenuHandler* menu = self.Get()) menu->OnItemClick(int(i));
            };
        }
        itemObjs.emplace_back(entry);
    }
    ButtonIn();
}

void SelectMenuHandler::ButtonIn() {
    for (std::size_t i = 0; i < itemObjs.size(); ++i) {
        engine::GameObject* entry = itemObjs[i].Get();
        if (!entry) continue;
        engine::Transform& t = entry->GetTransform();
        if (engine::UILabel* label = LabelOf(*entry)) label->SetColor(i == 0 ? engine::Color::White() : Grey);
        engine::ObjectTweens::Scale(t, glm::vec3(i == 0 ? 1.1f : 1.0f), 0.15f);
        // The third entry (i = 2) lies at y -190 and slides from x 190 to 0 after a delay of 0.3
        // s. Its y is final from the start, so OnItemClick can read it during the slide.
        const float y = -Spacing * float(i);
        t.SetLocalPosition({190.0f, y, 0.0f});
        engine::ObjectTweens::LocalMove(t, {0.0f, y, 0.0f}, 0.25f)
            ->SetDelay(0.2f + 0.05f * float(i))
            .SetEase(engine::Ease::OutCubic);
    }
    if (engine::Transform* back = background.Get()) {
        back->SetLocalScale({1.0f, 0.0f, 1.0f});
        // The tween runs on after this method returns, so its functions hold a Ref and the guard
        // ties it to the target being alive. The setter changes y alone.
        engine::Ref<engine::Transform> target(back);
        engine::TweenManager::Default()
            .To<float>([target] { return target ? target->LocalScale().y : 0.0f; },
                       [target](float height) {
                           if (engine::Transform* t = target.Get()) {
                               glm::vec3 scale = t->LocalScale();
                               scale.y = height;
                               t->SetLocalScale(scale);
                           }
                       },
                       bgHeight, 0.5f)
            ->SetEase(engine::Ease::OutSine)
            .SetTarget(back)
            .SetGuard([target] { return target.IsAlive(); });
    }
    if (!itemObjs.empty())
        if (engine::GameObject* first = itemObjs.front().Get()) first->GetTransform().SetLocalScale(glm::vec3(1.1f));
    if (engine::Transform* mark = indicator.Get()) {
        // The indicator comes to rest at y 0, the height of the first entry.
        mark->SetLocalPosition({284.0f, 0.0f, 0.0f});
        engine::ObjectTweens::LocalMove(*mark, glm::vec3(0.0f), 0.25f)->SetDelay(0.2f).SetEase(engine::Ease::OutCubic);
    }
}

// Gives the entries the unchosen look but leaves their positions and the indicator alone;
// OnItemClick highlights the chosen one afterwards.
void SelectMenuHandler::TurnOffItems() {
    for (const auto& entry : itemObjs) {
        engine::GameObject* object = entry.Get();
        if (!object) continue;
        object->GetTransform().SetLocalScale(glm::vec3(1.0f));
        if (engine::UILabel* label = LabelOf(*object)) label->SetColor(Grey);
        if (engine::UISprite* sprite = SpriteOf(*object)) sprite->SetColor(Unchosen);
    }
}

void SelectMenuHandler::OnItemClick(int entry) {
    // Both lists are checked because itemObjs can be shorter than items.
    if (entry < 0 || entry >= int(itemObjs.size()) || entry >= int(items.size())) return;
    // The action may rebuild the menu; the entry is looked at afterwards.
    engine::Ref<engine::GameObject> clicked = itemObjs[std::size_t(entry)];
    // Runs a copy: an action that calls SetItems replaces the list, which would destroy the
    // function while it is still running.
    if (const auto action = items[std::size_t(entry)].action) action();
    TurnOffItems();
    engine::GameObject* object = clicked.Get();
    // If the action rebuilt the menu, the clicked entry is gone or about to go and must not be
    // animated.
    if (!object || object->IsDestroying()) return;
    object->GetTransform().SetLocalScale({1.1f, 1.1f, 1.0f});
    if (engine::UILabel* label = LabelOf(*object)) label->SetColor(engine::Color::White());
    if (engine::UISprite* sprite = SpriteOf(*object)) sprite->SetColor(engine::Color::White());
    // Axis 1 is y, so the indicator keeps its x; for the fourth entry it moves to -285.
    if (engine::Transform* mark = indicator.Get())
        engine::ObjectTweens::LocalMoveAxis(*mark, 1, object->GetTransform().LocalPosition().y, 0.25f)
            ->SetEase(engine::Ease::OutCubic);
}

} // namespace game
