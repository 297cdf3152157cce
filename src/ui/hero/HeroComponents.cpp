/*
 * Registers the components of the hero screens in one call, by running the registrations of the
 * item, battle result, skill and card components and adding two panels of its own.
 */
#include "ui/hero/HeroComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
#include "ui/battle/result/ResultComponents.h"
#include "ui/hero/cards/CardScreenComponents.h"
#include "ui/hero/detail/PanelShowWeapon.h"
#include "ui/hero/equip/PanelHeroEquip.h"
#include "ui/hero/skills/SkillScreenComponents.h"
#include "ui/items/ItemComponents.h"

namespace game {

void RegisterHeroComponents(engine::ComponentRegistry& registry) {
    RegisterItemComponents(registry);
    // The hero cards of the header and the story face.
    RegisterBattleResultComponents(registry);
    // The reader comes from the parts table the panel class declares, so new template keys belong
    // there.
    registry.Register<PanelHeroEquip>("PanelHeroEquip", PanelHeroEquip::Parts().Reader());
    registry.Register<PanelShowWeapon>("PanelShowWeapon", PanelShowWeapon::Parts().Reader());
    RegisterSkillScreenComponents(registry);
    RegisterCardScreenComponents(registry);
}

} // namespace game
