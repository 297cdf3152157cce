#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/IRewardItemHandler.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"

#include <glm/vec3.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UIWidget;
}

namespace game {

class HeroBigHandler;

// The one card every screen shows a reward with: a hero, skin, weapon,
// rune, summon skill, gacha pack, chest, drop bundle or an amount. Filled
// with `SetInfo`, shown at once or turned over with the flip; a tap on its
// item icon explains the reward (the reward popup, or the skill page for a
// summon skill). Every part is optional: a template without a part skips
// what would touch it.
class RewardItemHandler final : public IRewardItemHandler, public engine::UICloneable {
public:
    enum class CardBackSprite { Weapon = 0, Rune = 1 };

    // How long a flip lasts, with and without its bounce; screens time what
    // follows a flip by them.
    static constexpr float FlipCardDuration = 0.4f;
    static constexpr float BouncedFlipCardDuration = 0.5f;
    // What a turning card adds to its widgets' depths, to draw above its neighbours.
    static constexpr int FlipDepthRaise = 2000;
    // The sound of a flip.
    static constexpr int FlipSound = 40;
    // The atlas of the card backs and faces.
    static constexpr const char* CardAtlas = "art/atlas/rewardcards.json";

    engine::Ref<engine::GameObject> m_cardBig;
    engine::Ref<engine::UISprite> m_cardBigBackSprite;
    engine::Ref<engine::UISprite> m_cardBigContentBorderSprite;
    engine::Ref<engine::GameObject> m_cardSmall;
    engine::Ref<HeroBigHandler> m_heroBig;
    // The small hero portrait: the hero's or skin's picture.
    engine::Ref<engine::UISprite> m_heroSmall;
    engine::Ref<WeaponCardHandler> m_weaponCardBig;
    engine::Ref<WeaponSmallHandler> m_weaponCardSmall;
    engine::Ref<RuneListHandler> m_runeList;
    engine::Ref<engine::GameObject> m_runeXForm;
    engine::Ref<engine::GameObject> m_runeXForm_big;
    engine::Ref<engine::GameObject> m_runeXForm_small;
    engine::Ref<engine::UISprite> m_itemSprite;
    engine::Ref<engine::UILabel> m_itemName;
    engine::Ref<engine::UILabel> m_itemCount;
    engine::Ref<engine::GameObject> m_itemXForm;
    engine::Ref<engine::GameObject> m_itemXForm_big;
    engine::Ref<engine::GameObject> m_itemXForm_small;
    engine::Ref<engine::GameObject> m_itemSkillFrame;
    engine::Ref<engine::GameObject> m_onSelectFxBig;
    engine::Ref<engine::GameObject> m_onSelectFxSmall;
    engine::Ref<engine::GameObject> m_onShowContentFxBig;
    engine::Ref<engine::GameObject> m_onShowContentFxSmall;
    // Short names: the rune's short name, an amount as the bare number.
    bool m_shortenName = false;

    // True while a flip of this card runs; screens refuse a tap on it meanwhile.
    bool opening = false;

    bool SetInfo(int type, int id, int count, LayoutSize size, bool active) override;
    // Any icon with a text on the item layout; the stored reward is kept.
    void SetInfo(int IconType, int IconID, const std::string& ItemName, LayoutSize size, bool active);
    void ShowContent(bool showContentEffect);
    // Everything hidden but the big card's back.
    void ShowCardBack(CardBackSprite spriteType);
    void Hide();
    void SetSelection(bool selected);
    void SetItemEnable(bool enable) override;
    void SetCardEnabledState(bool enabledState);
    void SetEventListener(bool enabled) override;

    void FlipCard(bool selected, float delay, bool bounce, bool showContentEffect, bool rarityScaleUp);
    void FlipCardSetInfo(int type, int id, int count, bool selected, float delay, bool bounce, bool showContentEffect,
                         CardBackSprite spriteType);
    void FlipCardChangeInfo(int type, int id, int count, bool selected, float delay, bool bounce,
                            bool showContentEffect, CardBackSprite spriteType);
    void FoldCard(float delay, CardBackSprite spriteType);

    // Whether any card of any screen plays its rarity show; screens refuse
    // taps meanwhile. Destroyed cards leave the list here.
    static bool IsPeformingCard();

    static int GetMoneyNumSprite(int RewardNum);
    static int GetCraftingNumSprite(int RewardNum);
    static int GetUpgradeStoneNumSprite(int RewardNum);
    // Whether the record behind a reward exists (types without a record: true).
    static bool CheckRewardInfo(int type, int id);

    // Plays the flip sound.
    void PlaySound();
    // The tap on the item icon.
    void OnBtnShowReward(engine::GameObject& tapped);

    engine::Component* CloneOnto(engine::GameObject& object) const override;

protected:
    void Awake() override;

private:
    // What a flip to the face does at its half-turn.
    std::function<void()> TurnToContent(bool selected, bool showContentEffect);
    void FlipCardInternal(float delay, bool bounce, bool rarityScaleUp, std::function<void()> onOpened);
    void FillHero(bool skin, bool active);
    void FillWeapon(bool active);
    void FillRune(bool active);
    void FillSkill(bool active);
    void FillDrop(bool active);
    // False when the pack has no gacha record.
    bool FillPack(bool active);
    void FillChest(bool active);
    void FillOther(bool active);
    void ShowItemAnchor(bool active, int smallWidth);
    void ApplyAnchorScale(engine::GameObject* anchor, engine::GameObject* big, engine::GameObject* small) const;
    void InitEventListener();
    void ShowMissingRecord(const char* kind);
    void EndFlip(const glm::vec3& scale);
    // The parts of a card cloned at run time, found again below it.
    void ResolveClonedParts();

    // The path below the card of each part, for a clone to find its own.
    std::map<std::string, std::string> clonedParts_;
    std::vector<engine::Ref<engine::UIWidget>> raisedWidgets_;
    std::vector<engine::Ref<engine::UIWidget>> mutedColliders_;
    bool tapBound_ = false;
    bool listening_ = true;

    static std::vector<engine::Ref<RewardItemHandler>>& PerformingCards();
};

} // namespace game
