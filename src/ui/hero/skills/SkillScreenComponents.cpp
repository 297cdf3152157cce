#include "ui/hero/skills/SkillScreenComponents.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "panels/UIPageView.h"
#include "ui/hero/skills/PanelHeroStatus.h"
#include "ui/hero/skills/PanelSkill.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/SkillListHandler.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;

// The fields are named as in the templates.
#define TACTICS_OBJECT(field) V::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) V::ComponentRef(p, #field, x, panel.field)
#define TACTICS_COMPONENTS(field) V::ComponentRefs(p, #field, x, panel.field)

void ReadHeroStatus(PanelHeroStatus& panel, const json& p, TemplateContext& x) {
    TACTICS_OBJECT(btnGoBack);
    TACTICS_OBJECT(thisPanel);
    TACTICS_OBJECT(BtnGroup);
    TACTICS_OBJECT(page_topAnchor);
    TACTICS_COMPONENT(pageStory);
    TACTICS_COMPONENT(heroBigHandler);
    TACTICS_OBJECT(BtnSkinNext);
    TACTICS_OBJECT(BtnSkinBefore);
    TACTICS_COMPONENT(pvSkinPage);
    TACTICS_COMPONENT(labelHeroType);
    TACTICS_COMPONENT(labelHealth);
    TACTICS_COMPONENT(labelAbilityPower);
    TACTICS_COMPONENT(labelAttackPower);
    TACTICS_COMPONENT(labelOperationDifficulty);
    TACTICS_COMPONENT(labelStory);
    TACTICS_COMPONENTS(skillHandler);
    TACTICS_COMPONENT(Label_Diamond);
    TACTICS_COMPONENT(Label_Gold);
    TACTICS_OBJECT(btnDiamondBuy);
    TACTICS_OBJECT(btnGoldBuy);
}

void ReadSkillList(PanelSkill& panel, const json& p, TemplateContext& x) {
    TACTICS_OBJECT(thisPanel);
    TACTICS_OBJECT(BtnGroup);
    TACTICS_OBJECT(btnBack);
    TACTICS_COMPONENT(pvSkillPage);
    TACTICS_COMPONENTS(skillHandler);
    TACTICS_COMPONENTS(btnSearch);
    TACTICS_OBJECT(PopSearch);
    TACTICS_OBJECT(BtnClosePopSearch);
    TACTICS_OBJECT(BtnOpenPopSearch);
    TACTICS_COMPONENT(btnSearchInput);
    TACTICS_OBJECT(BtnBuy);
    TACTICS_COMPONENT(TxtSkillDiamond);
    TACTICS_OBJECT(SkillInfo);
    TACTICS_OBJECT(BtnCloseSkillInfo);
    TACTICS_COMPONENT(TxtSkillName);
    TACTICS_COMPONENT(TxtSkillInfo);
    TACTICS_COMPONENT(InfoIcon);
    TACTICS_COMPONENT(TxtPageNumber);
    TACTICS_OBJECT(BtnNext);
    TACTICS_OBJECT(BtnBefore);
}

#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_COMPONENTS

} // namespace

void RegisterSkillScreenComponents(engine::ComponentRegistry& registry) {
    registry.Register<PanelHeroStatus>("PanelHeroStatus", ReadHeroStatus);
    registry.Register<PanelSkill>("PanelSkill", ReadSkillList);
}

} // namespace game
