// The hero equipment screen's Story face: the hero's card, type, health
// rating, difficulty, base abilities and story, and the info pop-up with
// its explanation pages, reachable for a bought hero.

#include "ui/hero/equip/PanelHeroEquip.h"

#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/UILabel.h"
#include "player/equip/ManagerHero.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/ListRowBases.h"
#include "panels/QxScrollView.h"
#include "ui/items/BuyingComponet.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* found = object.Get();
    return found && found->ActiveSelf();
}

} // namespace

void PanelHeroEquip::UpdateHeroStory() {
    if (!Hero) return;
    // Set before the unit is looked up, so the button follows the hero even when there is no unit
    // data to show.
    Show(BtnPopInfo, Hero->isBought);
    const MonsterGameData* unit = ShownUnit();
    if (!unit) return;
    ShowUnitStats(*unit, Label_Hero_Ability);
    // The first of the four kinds set; none keeps the label's text.
    static constexpr std::uint32_t Kinds[] = {EnumHeroTypeFlags::eTank, EnumHeroTypeFlags::eAssassin,
                                              EnumHeroTypeFlags::eMarksman, EnumHeroTypeFlags::eMages};
    // The text index is the position in Kinds plus 2, so the order of Kinds must match the order
    // of the strings: eTank takes string 2 and eMages string 5. A hero flagged as both shows
    // string 2, as the loop stops at the first match.
    for (int i = 0; i < 4; ++i) {
        if ((Hero->TypeFlag & Kinds[i]) == 0) continue;
        if (engine::UILabel* label = Label_HeroType.Get())
            label->SetText(GameData::GetUIString(PanelUiDefine::PANEL_HERO, i + 2));
        break;
    }
    if (engine::UILabel* label = Label_Health.Get()) label->SetText(GameData::Instance().GetClassString(Hero->Health));
    if (engine::UILabel* label = Label_OperationType.Get()) label->SetText(Hero->OperationDifficulty);
    if (QxScrollView* story = Scroll_Story.Get()) SetScrollLabel(story, Hero->Story);
}

// Changes to the story entrance and hides what belongs to equipping, the wear group and the price.
// The page itself is drawn later, by the redraw requested at the end.
void PanelHeroEquip::OnClickHeroStory(engine::GameObject&) {
    _entranceMode = eEntranceMode::Story;
    showGroupWear(false);
    if (BuyingComponet* price = BuyingInfo.Get()) price->SetActive(false);
    if (const SingleSkin* skin = ShownSkin()) SetStoryHero(skin->ID(), StoryHeroDarkColor());
    // The redraw opens the model viewer over the story.
    _skinShowed = false;
    MarkUIDirty();
}

void PanelHeroEquip::OnPopInfo(engine::GameObject&) { Show(InfoPage, true); }

void PanelHeroEquip::OnShowAbilityInfo(engine::GameObject&) {
    Show(TutorialPage, false);
    Show(AbilityPage, true);
}

void PanelHeroEquip::OnShowBuffInfo(engine::GameObject&) {
    Show(TutorialPage, false);
    Show(BuffPage, true);
}

void PanelHeroEquip::OnClosePop(engine::GameObject&) {
    // TutorialPage is the list that the explanation pages replace, so its visibility tells how
    // deep the player is. From the buff page the first close returns to the list, and the second
    // closes the pop-up.
    if (Shown(TutorialPage)) {
        Show(InfoPage, false);
        return;
    }
    // From an explanation page back to the list first.
    Show(TutorialPage, true);
    Show(AbilityPage, false);
    Show(BuffPage, false);
}

// Puts the screen on the weapon page of the equipment entrance before the replay starts. This
// happens for an entry outside btnTUT as well; only the replay is skipped then.
void PanelHeroEquip::OnReplayTutorial(int entry) {
    Show(InfoPage, false);
    _heroEqMode = eheroEqMode::Weapon;
    _entranceMode = eEntranceMode::Equipment;
    if (BuyingComponet* price = BuyingInfo.Get()) price->SetActive(false);
    showGroupWear(true);
    MarkUIDirty();
    // The negative test has to come first, because the cast would turn -1 into a huge unsigned
    // number.
    if (entry < 0 || static_cast<std::size_t>(entry) >= btnTUT.size()) return;
    // The replay is handed to the worker and not waited for, since this handler is an ordinary
    // function.
    if (TutorialHandler* handler = btnTUT[static_cast<std::size_t>(entry)].Get())
        GetWorker() / RoutinePtr(handler->coReplayTutorial());
}

} // namespace game
