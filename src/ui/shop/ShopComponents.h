#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template types of the shop, gacha and reward screens: the reward card
// "RewardItemHandler" and the screens' panels.
void RegisterShopComponents(engine::ComponentRegistry& registry);

} // namespace game
