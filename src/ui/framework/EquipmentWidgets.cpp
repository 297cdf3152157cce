/*
 * Turns a list widget's values into text on a label; the chest keeps its type and state and shows
 * only the type.
 */
#include "ui/framework/EquipmentWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIDragDropItems.h"

#include <string>

namespace game {

namespace {
template <class Item>
void SetInteractable(engine::GameObject& object, bool interactable) {
    if (auto* item = object.GetComponent<Item>()) item->interactable = interactable;
}
} // namespace

void ListWidgetStandIn::Show(const std::string& text) {
    // An assigned label wins; otherwise one on the same object is used, if present.
    engine::UILabel* target = label.Get();
    if (!target) target = GetGameObject().GetComponent<engine::UILabel>();
    if (target) target->SetText(text);
}

void ChestHandler::SetInfo(std::uint8_t chestType, EnumChestState state) {
    type_ = chestType;
    state_ = state;
    // Type 3 shows "C3"; type 0 empties the label.
    Show(chestType > 0 ? "C" + std::to_string(int(chestType)) : "");
}

} // namespace game
