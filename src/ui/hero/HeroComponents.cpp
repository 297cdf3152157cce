#include "ui/hero/HeroComponents.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/hero/equip/PanelHeroEquip.h"
#include "ui/items/BuyingComponet.h"
#include "ui/items/ItemComponents.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;

void ReadHeroEquip(PanelHeroEquip& panel, const json& p, TemplateContext& x) {
    // The fields are named as in the template.
#define TACTICS_OBJECT(field) V::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) V::ComponentRef(p, #field, x, panel.field)
#define TACTICS_OBJECTS(field) V::ObjectRefs(p, #field, x, panel.field)
#define TACTICS_COMPONENTS(field) V::ComponentRefs(p, #field, x, panel.field)
    TACTICS_OBJECT(FirstPart);
    TACTICS_OBJECT(SecondPart);
    TACTICS_OBJECT(gpPageEquip);
    TACTICS_OBJECT(gpPageStory);
    TACTICS_COMPONENT(lbHeroName);
    TACTICS_COMPONENT(Label_Diamond);
    TACTICS_COMPONENT(Label_Gold);
    TACTICS_OBJECT(btnHeroStory);
    TACTICS_OBJECT(btnGoShop);
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECTS(btnPageCmd);
    TACTICS_OBJECTS(EquipPage);
    TACTICS_OBJECT(pageMover);
    TACTICS_OBJECT(selectIndicator);
    TACTICS_COMPONENT(BuyingInfo);
    TACTICS_OBJECT(Group_wear);
    TACTICS_OBJECT(btnAutoWear);
    TACTICS_OBJECT(btnGoWear);
    TACTICS_OBJECT(PopAutoEquip);
    TACTICS_OBJECT(btnAutoEquipReturn);
    TACTICS_COMPONENT(gridAutoEquip);
    TACTICS_OBJECTS(btnEquipCase);
    TACTICS_COMPONENTS(spEquipCase);
    TACTICS_OBJECT(fxAutoEquipWeapon);
    TACTICS_OBJECT(fxAutoEquipRune);
    TACTICS_OBJECT(btnOnWeaponTemplate);
    TACTICS_OBJECTS(rootsBtnOnWeapon);
    TACTICS_OBJECT(WeaponPageSlotLight);
    TACTICS_OBJECT(RunePageSlotLight);
    TACTICS_OBJECTS(spEditPageWeapon);
    TACTICS_OBJECTS(spEditPageWeaponLock);
    TACTICS_OBJECT(dragEquip_weapon);
    TACTICS_OBJECT(dragTab_weapon);
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_OBJECTS
#undef TACTICS_COMPONENTS
}

} // namespace

void RegisterHeroComponents(engine::ComponentRegistry& registry) {
    RegisterItemComponents(registry);
    registry.Register<PanelHeroEquip>("PanelHeroEquip", ReadHeroEquip);
}

} // namespace game
