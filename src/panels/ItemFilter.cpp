/*
 * Keeps the switches of a filter bar in step with a 64-bit mask and reports changes to the screen.
 * A click goes from the switch's listener to OnSwitchClick, which finds the switch's number, then
 * to SelectItem, which computes the new mask, and to SelectItems, which stores it and redraws the
 * switches. Callbacks fire only when `trigger` is set, so the setters change the state silently.
 */
#include "panels/ItemFilter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIInput.h"
#include "panels/QxEventListener.h"
#include "panels/UISwitch.h"

#include <algorithm>

namespace game {

int ItemFilter::Count() const {
    return std::min(int(switches.size()), MaxSwitches);
}

// Empty slots are skipped but still counted, so the other switches keep their bit numbers.
void ItemFilter::Start() {
    for (std::size_t i = 0; i < switches.size(); ++i) {
        UISwitch* toggle = switches[i].Get();
        if (!toggle) continue;
        QxEventListener* listener = QxEventListener::Get(toggle->GetGameObject());
        engine::Ref<ItemFilter> self(this);
        listener->onClick = [self](engine::GameObject& clicked) {
            if (ItemFilter* bar = self.Get()) bar->OnSwitchClick(clicked);
        };
        listener->parameter = int(i);
    }
    if (engine::UIInput* input = searchInput.Get()) {
        engine::Ref<ItemFilter> self(this);
        input->onChange.Add([self](const std::string& text) {
            if (ItemFilter* bar = self.Get()) bar->OnSearchChange(text);
        });
    }
}

// The switch is found by object identity. An object that belongs to no switch leaves -1, which
// makes SelectItem clear the selection.
void ItemFilter::OnSwitchClick(engine::GameObject& clicked) {
    int idx = -1;
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (const UISwitch* toggle = switches[i].Get(); toggle && &toggle->GetGameObject() == &clicked) {
            idx = int(i);
            break;
        }
    }
    SelectItem(idx, true);
}

// `index` is set before SelectItems runs because onMultiSelect passes it on; onSelect follows
// after that. With flags 0b0101, idx 1 gives 0b0111 and idx 2 gives 0b0001; the index is idx in
// both cases, even though the second switches it off.
void ItemFilter::SelectItem(int idx, bool trigger) {
    index = idx;
    std::uint64_t mask = 0;
    if (idx < 0 || idx >= Count()) index = -1;
    else mask = flags ^ Bit(idx);
    SelectItems(mask, trigger);
    if (trigger && onSelect) onSelect(*this, index);
}

void ItemFilter::SelectItems(std::uint64_t mask, bool trigger) {
    flags = mask;
    for (int i = 0; i < Count(); ++i) {
        if (UISwitch* toggle = switches[std::size_t(i)].Get()) toggle->SetToggle((flags & Bit(i)) != 0);
    }
    if (trigger && onMultiSelect) onMultiSelect(*this, index, flags);
}

bool ItemFilter::IsSelected(int i) const {
    return i >= 0 && i < MaxSwitches && (flags & Bit(i)) != 0;
}

void ItemFilter::SetSelection(int i, bool active) {
    // The range check also keeps the shift in Bit below 64, beyond which it is undefined. `index`
    // is left as it was.
    if (i < 0 || i >= MaxSwitches) return;
    SelectItems(active ? flags | Bit(i) : flags & ~Bit(i), false);
}

void ItemFilter::OnSearchChange(const std::string& text) {
    if (onChangeSearchText) onChangeSearchText(*this, text);
    if (engine::GameObject* tip = searchInputBlankTip.Get()) tip->SetActive(text.empty());
}

} // namespace game
