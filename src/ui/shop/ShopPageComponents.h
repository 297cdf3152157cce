#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template types of the shop's pages: "PanelShop" and its rows
// "ShopItemHandler", "GashaHandler" and "SkillListShopHandler".
void RegisterShopPageComponents(engine::ComponentRegistry& registry);

} // namespace game
