/*
 * Fills one layout of a replay row. SetInfo pairs the slots with the replay's players by index and
 * sends each to the slot's own SetInfo or, for a computer player on a boss stage, to SetBoss. Both
 * write the same labels, card and badges, so each has to overwrite or hide what an earlier fill
 * left behind. The share button's state then decides where the play button stands.
 */
#include "ui/social/ReplayExpandableGroupHandler.h"

#include "ui/items/HeroBigHandler.h"
#include "battle/SingleReplay.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "design/SkinDataPacket.h"
#include "design/StageDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/PanelBase.h"
#include "ui/social/SocialRows.h"

namespace game {

namespace {

// Rank grade icons.
constexpr int GradeIcon = 9;
constexpr int MaxGrade = 5;
// How far a name without a guild under it moves down.
constexpr float NameDropWithoutGuild = 16.0f;

// Grades 0 to 5 become icon indices 1 to 6. Any other grade leaves the sprite with the icon it
// had.
void SetGrade(engine::UISprite* sprite, int grade)
{
    if (sprite && grade >= 0 && grade <= MaxGrade)
        PanelBase::SetUIIcon(sprite, GradeIcon, grade + 1);
}

} // namespace

void ReplayExpandableGroupHandler::APlayerUI::SetInfo(const ReplayPlayer& player)
{
    engine::UILabel* name = lbName.Get();
    engine::UILabel* guild = lbGuildName.Get();
    if (name)
        name->SetText(engine::TextMarkup::Escape(player.PlayerName));
    if (guild)
        guild->SetText(engine::TextMarkup::Escape(player.GuildName));
    if (name && NamePos) {
        // Starts from NamePos on every fill, not from the label's present place, so the drop
        // cannot add up: with NamePos at y 40, a name without a guild sits at 24 however often the
        // slot is refilled.
        glm::vec3 at = NamePos->LocalPosition();
        if (player.GuildName.empty())
            at.y -= NameDropWithoutGuild;
        name->GetTransform().SetLocalPosition(at);
    }
    SocialRows::ShowCount(lbMasterCount.Get(), player.MasterCount);
    SetGrade(spRank.Get(), PlayerGlobal::GetRankGrade(player.Rank));
    if (HeroBigHandler* card = handler.Get()) {
        // A first hero ID below 1 means there is no hero to draw, so the card is hidden and not
        // filled.
        const bool shown = player.HeroID[0] >= 1;
        card->GetGameObject().SetActive(shown);
        if (shown) {
            card->SetHero(player.HeroID[0], player.SkinIndex[0]);
            card->SetRank(-1);
            card->isLock(false);
        }
    }
    if (engine::GameObject* vip = gpWyVip.Get())
        vip->SetActive(false);
}

void ReplayExpandableGroupHandler::APlayerUI::SetBoss(int stageID)
{
    // Each lookup guards the next: a missing stage or an empty showboss gives skin ID 0, and that
    // gives a null skin. The one test below therefore covers all three cases.
    const StageGameData* stage = GameData::Instance().GetStageData(stageID);
    const int skinID = stage && stage->showboss.size() > 0 ? stage->showboss[0] : 0;
    const SkinGameData* skin = skinID > 0 ? GameData::Instance().GetSkinData(skinID) : nullptr;
    if (!skin) {
        // An empty slot rather than another boss's or a stale player's.
        Log::Warn("stage {0} has no boss to show (skin {1}): its slot stays empty", stageID, skinID);
        if (HeroBigHandler* card = handler.Get())
            card->GetGameObject().SetActive(false);
        if (lbName)
            lbName->SetText("");
        if (lbGuildName)
            lbGuildName->SetText("");
        if (lbMasterCount)
            lbMasterCount->GetGameObject().SetActive(false);
        if (engine::GameObject* vip = gpWyVip.Get())
            vip->SetActive(false);
        return;
    }
    if (HeroBigHandler* card = handler.Get()) {
        card->GetGameObject().SetActive(true);
        card->SetSkin(skinID);
    }
    if (lbName)
        lbName->SetText(std::string(skin->SkinName));
    if (lbGuildName)
        lbGuildName->SetText("");
    // The stage needs no test here: a skin can only have been found through it.
    SetGrade(spRank.Get(), stage->showboss_rank);
    if (engine::GameObject* vip = gpWyVip.Get())
        vip->SetActive(false);
    if (lbMasterCount)
        lbMasterCount->GetGameObject().SetActive(false);
}

void ReplayExpandableGroupHandler::SetInfo(const SingleReplay& data)
{
    // Stops at the shorter list, so neither is read past its end: two slots and three players fill
    // two. Slots beyond the count are not touched.
    const std::size_t n = std::min(players.size(), data.PlayerList.size());
    const SingleStage* stage = StageManager::Instance().GetItem(data.StageID);
    // A player ID of 0 is taken as a boss only in adventure and weapon-hunt stages. Elsewhere, or
    // when the stage is unknown, the slot is filled from the replay's own data.
    const bool againstBosses = stage && (stage->IsAdventureStage(-1) || stage->IsWeaponHuntStage());
    for (std::size_t i = 0; i < n; ++i) {
        const ReplayPlayer& player = data.PlayerList[i];
        if (againstBosses && player.PlayerID == 0)
            players[i].SetBoss(data.StageID);
        else
            players[i].SetInfo(player);
    }
    if (lbRound)
        lbRound->SetText(GameData::GetUIString(PanelUiDefine::PANEL_PLAYER_INFO, RoundsString, std::to_string(data.Round)));
    if (lbViewTimes)
        lbViewTimes->SetText(std::to_string(data.Views));
}

void ReplayExpandableGroupHandler::SetActive(bool active) { GetGameObject().SetActive(active); }

void ReplayExpandableGroupHandler::SetShareButtonActive(bool active)
{
    engine::GameObject* share = btnShare.Get();
    // A layout without a share button stops here, and its play button keeps its place.
    if (!share)
        return;
    share->SetActive(active);
    engine::GameObject* play = btnReplay.Get();
    // With sharing on, the two buttons take the paired positions, play at index 0 and share at
    // index 1. With it off, play moves to its single position, which undoes an earlier shift when
    // the row is reused.
    if (active) {
        if (play)
            play->GetTransform().SetLocalPosition({posBtnReplayShare[0], 0.0f});
        share->GetTransform().SetLocalPosition({posBtnReplayShare[1], 0.0f});
    } else if (play) {
        play->GetTransform().SetLocalPosition({posBtnReplay, 0.0f});
    }
}

} // namespace game
