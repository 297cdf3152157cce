// The preparation screen's borrow page: the weapons that friends and
// recommended players lend, best first for the hero; the choice lives in the
// match until the hero's set-up pass carries it.

#include "ui/hero/prepare/PanelHeroPrepare.h"
#include "ui/hero/prepare/HeroPrepareSlots.h"

#include "engine/render/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/ManagerMatch.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"
#include "ui/items/WeaponSmallHandler.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace game {

namespace {

// The name colour of a lender without a relation to the player.
constexpr engine::Color StrangerColour{0.5f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color FriendColour{1.0f, 1.0f, 1.0f, 1.0f};

// Both flags are worked out once when the list is built, so the sort compares stored values and
// does not ask the weapon manager again. The shared pointer keeps the lender's record alive while
// the buttons are filled.
struct Candidate {
    std::shared_ptr<SinglePlayer> lender;
    bool usable = false;
    bool unique = false;
};

// Friends, then recommended players, that show a weapon still to be lent;
// for the hero, a usable weapon first, then a friend's, then a unique one.
std::vector<Candidate> Candidates(const SingleHero* hero)
{
    const ManagerFriend& friends = ManagerFriend::Instance();
    const ManagerWeapon& weapons = ManagerWeapon::Instance();
    std::vector<Candidate> found;
    // Friends are gathered before recommended players, and the stable sort keeps that order
    // between candidates that tie on all three keys.
    for (const auto* list : {&friends.FriendList, &friends.ReCommendList})
        for (const auto& player : *list)
            if (player && player->nWeapon >= 1 && player->bWeaponCanUse)
                // Without the hero's record no weapon is usable: nothing is chosen.
                found.push_back({player, hero && weapons.isWeaponUseful(player->nWeapon, hero->ID()),
                                 hero && weapons.isUniqueUseful(player->nWeapon, hero->ID())});
    // The keys count strictly in turn. A stranger's usable weapon comes before a friend's unusable
    // one, even if the friend's is unique; between two usable weapons the friend's comes first.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.usable != b.usable)
            return a.usable;
        // The rank goes by the relation type in the record, not by the list the player came from.
        const bool aFriend = a.lender->nRelationType == SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND;
        const bool bFriend = b.lender->nRelationType == SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND;
        if (aFriend != bFriend)
            return aFriend;
        return a.unique && !b.unique;
    });
    return found;
}

// The same test that sets the candidates' usable flag, so a click accepts what the fill marked as
// usable. Without a hero it is false.
bool Usable(int weaponID, const SingleHero* hero)
{
    return hero && ManagerWeapon::Instance().isWeaponUseful(weaponID, hero->ID());
}

} // namespace

const std::vector<engine::Ref<WeaponSmallHandler>>& PanelHeroPrepare::BorrowButtons()
{
    if (!_borrowButtonsMade) {
        // Set before the slots are made, so the listeners below are added once however often this
        // is called. A second Add would run the handler twice for one click.
        _borrowButtonsMade = true;
        _borrowButtons =
            hero_prepare::MakeSlots(btnPickBorrowWeaponTemplate.Get(), rootsBtnBorrowWeapon, WeaponSlotPart);
        for (const auto& button : _borrowButtons) {
            WeaponSmallHandler* item = button.Get();
            if (!item)
                continue;
            engine::UIEventListener::Get(item->GetGameObject())->onClick.Add(
                [this, item](engine::GameObject&) { OnBorrowWeaponItem(*item); });
        }
        if (WeaponSmallHandler* current = btnCurrentBorrowWeapon.Get())
            engine::UIEventListener::Get(current->GetGameObject())->onClick.Add(
                [this](engine::GameObject&) { OnCurrentBorrowWeapon(); });
    }
    return _borrowButtons;
}

void PanelHeroPrepare::InitBorrowPage()
{
    ManagerMatch& match = *ManagerMatch::Instance();
    // What an earlier opening chose and never sent (outside player-versus-
    // player matches nothing sends it) must not reach a later battle's pass.
    match.rentWeapon(0);
    match.rentFriend(0);
    const auto& buttons = BorrowButtons();
    for (const auto& button : buttons)
        if (WeaponSmallHandler* item = button.Get())
            item->isSelected(false);
    // All buttons were deselected above, and only button 0 can be selected below, so at most one
    // choice stands when this ends.
    const std::vector<Candidate> candidates = Candidates(_curHeroInfo);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        WeaponSmallHandler* button = buttons[i].Get();
        if (!button)
            continue;
        // Buttons and candidates pair up by index: with 3 candidates and 5 buttons, buttons 3 and
        // 4 are hidden, and candidates beyond the last button are not shown.
        const Candidate* candidate = i < candidates.size() ? &candidates[i] : nullptr;
        const SinglePlayer* lender = candidate ? candidate->lender.get() : nullptr;
        // A lender whose weapon has no item hides its button, and later candidates do not move up.
        // At button 0 the current weapon is hidden too, and the match keeps the zeros set above.
        if (!lender || !ManagerWeapon::Instance().GetItem(lender->nWeapon)) {
            button->SetActive(false);
            if (i == 0)
                if (WeaponSmallHandler* current = btnCurrentBorrowWeapon.Get())
                    current->SetActive(false);
            continue;
        }
        button->SetActive(true);
        button->SetInfo(lender->nWeapon, true);
        button->SetName(lender->szName);
        if (i == 0) {
            WeaponSmallHandler* current = btnCurrentBorrowWeapon.Get();
            // Usable weapons sort first, so if candidate 0 is not usable, none is: nothing is
            // preselected and the match keeps its zeros.
            if (candidate->usable) {
                if (current)
                    current->SetActive(true);
                button->isSelected(true);
                match.rentWeapon(lender->nWeapon);
                match.rentFriend(static_cast<int>(lender->dwPlayerID));
            } else if (current) {
                current->SetActive(false);
            }
        }
        if (lender->nRelationType == SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND)
            button->SetNameColor(FriendColour);
        else if (lender->nRelationType == SinglePlayerBase::FRIEND_RELATION_TYPE_NONE)
            button->SetNameColor(StrangerColour);
        // The money flag carries usability here; no price is read.
        button->SetEnoughMoney(candidate->usable);
        // The click handler reads this back with any_cast, so the stored type must stay exactly
        // BorrowWeaponFriendInfo. With another type the cast gives null and a click could no
        // longer choose the weapon.
        engine::UIEventListener::Get(button->GetGameObject())->parameter = BorrowWeaponFriendInfo{
            static_cast<int>(lender->dwPlayerID), lender->nRelationType, lender->szName};
    }
}

// Copies the selected button's weapon to the current-weapon item. With no button selected, that
// item keeps what it showed.
void PanelHeroPrepare::UpdateBorrowPage()
{
    WeaponSmallHandler* current = btnCurrentBorrowWeapon.Get();
    if (!current)
        return;
    for (const auto& button : BorrowButtons())
        if (const WeaponSmallHandler* item = button.Get(); item && item->isSelected())
            current->SetInfo(item->GetWeaponID(), true);
}

void PanelHeroPrepare::OnBorrowWeaponItem(WeaponSmallHandler& button)
{
    const int weaponID = button.GetWeaponID();
    const auto* lender =
        std::any_cast<BorrowWeaponFriendInfo>(&engine::UIEventListener::Get(button.GetGameObject())->parameter);
    // Choosing needs all three: a button not yet selected, a lender attached to it and a weapon
    // the hero can use. A second click on the chosen button therefore falls through to its
    // details.
    if (!button.isSelected() && lender && Usable(weaponID, _curHeroInfo)) {
        ManagerMatch& match = *ManagerMatch::Instance();
        match.rentWeapon(weaponID);
        match.rentFriend(lender->id);
        for (const auto& other : BorrowButtons())
            if (WeaponSmallHandler* item = other.Get())
                item->isSelected(false);
        button.isSelected(true);
        // Nothing here touches the current-weapon item; UpdateBorrowPage brings it in line with
        // the new selection.
        MarkUIDirty();
        return;
    }
    // The chosen weapon, or one the hero cannot use: its details.
    button.OnPress();
}

void PanelHeroPrepare::OnCurrentBorrowWeapon()
{
    if (WeaponSmallHandler* current = btnCurrentBorrowWeapon.Get())
        current->OnPress();
}

} // namespace game
