#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// A vertical menu of text entries that slides in with an indicator and a
// stretching background; clicking an entry runs its action and moves the
// indicator to it.
class SelectMenuHandler : public engine::Component {
public:
    struct Item {
        std::string text;
        std::function<void()> action;
        Item() = default;
        Item(std::string label, std::function<void()> run) : text(std::move(label)), action(std::move(run)) {}
    };

    // The entry template: an object with a label and a sprite below it.
    engine::Ref<engine::GameObject> template_;
    engine::Ref<engine::Transform> indicator;
    engine::Ref<engine::Transform> background;
    std::vector<Item> items;
    std::vector<engine::Ref<engine::GameObject>> itemObjs;
    float bgHeight = 1.0f;

    void SetItems(std::vector<Item> list);
    void ButtonIn();
    void TurnOffItems();
    // An entry's click: its action, then it becomes the chosen one.
    void OnItemClick(int entry);
};

} // namespace game
