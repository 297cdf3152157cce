/*
 * Enters both screens in the component registry, each under its class name and with the reader
 * that its own Parts table supplies.
 */
#include "ui/hero/skills/SkillScreenComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
#include "ui/hero/skills/PanelHeroStatus.h"
#include "ui/hero/skills/PanelSkill.h"

namespace game {

void RegisterSkillScreenComponents(engine::ComponentRegistry& registry) {
    registry.Register<PanelHeroStatus>("PanelHeroStatus", PanelHeroStatus::Parts().Reader());
    registry.Register<PanelSkill>("PanelSkill", PanelSkill::Parts().Reader());
}

} // namespace game
