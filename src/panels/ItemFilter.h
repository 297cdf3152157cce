#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class UIInput;
}

namespace game {

class UISwitch;

// The filter bar of the inventories: up to 64 switches whose states form a
// selection mask (bit i is switch i), an optional search field, and
// callbacks for the screen. The bar only toggles; radio groups are the
// screens' business.
class ItemFilter : public engine::Component {
public:
    static constexpr int MaxSwitches = 64;

    std::vector<engine::Ref<UISwitch>> switches;
    engine::Ref<engine::UIInput> searchInput;
    engine::Ref<engine::GameObject> searchInputBlankTip;

    std::function<void(ItemFilter&, int)> onSelect;
    std::function<void(ItemFilter&, int, std::uint64_t)> onMultiSelect;
    std::function<void(ItemFilter&, const std::string&)> onChangeSearchText;

    int Index() const { return index; }
    void SetIndex(int value) { SelectItem(value, false); }
    std::uint64_t Flags() const { return flags; }
    void SetFlags(std::uint64_t value) { SelectItems(value, false); }

    // Toggles switch `idx`; one outside the bar clears everything.
    void SelectItem(int idx, bool trigger);
    void SelectItems(std::uint64_t mask, bool trigger);
    bool IsSelected(int i) const;
    void SetSelection(int i, bool active);
    void AddSelection(int i) { SetSelection(i, true); }
    void RemoveSelection(int i) { SetSelection(i, false); }

    // A switch's click.
    void OnSwitchClick(engine::GameObject& clicked);
    void OnSearchChange(const std::string& text);

protected:
    void Start() override;

private:
    int Count() const;
    static std::uint64_t Bit(int i) { return std::uint64_t{1} << i; }

    int index = -1;
    std::uint64_t flags = 0;
};

} // namespace game
