#include "battle/flow/BattleComponents.h"

#include "battle/board/BoardComponents.h"
#include "battle/flow/PanelBattleHud.h"
#include "engine/templates/ComponentRegistry.h"

namespace game {

void RegisterBattleComponents(engine::ComponentRegistry& registry)
{
    RegisterBoardComponents(registry);
    // The screen finds its parts by name when it wakes.
    registry.Register<PanelBattleHud>("PanelBattleHud",
                                      [](PanelBattleHud&, const nlohmann::json&, engine::TemplateContext&) {});
}

} // namespace game
