/*
 * Fills one ranking row from a shared SinglePlayer. SetInfo stores the player and writes each part
 * that is present, leaving the position's digits to RankNum. A copy made by CloneOnto starts with
 * recorded references instead of live parts; they are resolved in Start or in SetInfo, whichever
 * runs first.
 */
#include "ui/social/RankHandler.h"

#include "ui/items/HeroHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/social/SinglePlayer.h"
#include "panels/EquipmentWidgets.h"
#include "ui/social/RankNum.h"
#include "ui/social/SocialRows.h"
#include "ui/items/WyVipMark.h"

namespace game {

std::string RankHandler::RankChangeArrowSprite(bool isRankingUp) { return isRankingUp ? "guild_rankUp" : "guild_rankDown"; }

std::string RankHandler::RankNumSprite(int digit) { return RankNum::RankNumSprite(digit); }

// 0 means that the row holds no player.
std::uint32_t RankHandler::GetPlayerID() const { return _Data ? _Data->dwPlayerID : 0; }

engine::Component* RankHandler::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<RankHandler>();
    const engine::Transform& root = GetTransform();
    // Each part is recorded against this row's root so that it can be found under the copy's own
    // root. A new part field needs a line here, or copies will lack it. The player is not carried
    // over: a copy reports id 0 until its own SetInfo.
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, btnSelf, copy->btnSelf);
    refs.Copy(root, playerIcon, copy->playerIcon);
    refs.Copy(root, lbRank, copy->lbRank);
    refs.Copy(root, tf1v1Rank, copy->tf1v1Rank);
    refs.Copy(root, Rank, copy->Rank);
    refs.Copy(root, lbGuild, copy->lbGuild);
    refs.Copy(root, lbMasterCount, copy->lbMasterCount);
    refs.Copy(root, lbRankChange, copy->lbRankChange);
    refs.Copy(root, spArrow, copy->spArrow);
    refs.Copy(root, gpWyVip, copy->gpWyVip);
    return copy;
}

void RankHandler::Start() { clonedRefs_.Resolve(GetTransform()); }

void RankHandler::SetRank(int rank)
{
    if (RankNum* number = Rank.Get())
        number->SetInfo(rank);
}

void RankHandler::SetInfo(std::shared_ptr<SinglePlayer> Data, ManagerRank::RankType type)
{
    // A copy filled before its first frame finds its parts first.
    clonedRefs_.Resolve(GetTransform());
    // Stored before the null test, so a null player also resets the id to 0, while the drawn parts
    // are left alone.
    _Data = std::move(Data);
    if (!_Data)
        return;
    const SinglePlayer& player = *_Data;
    if (HeroHandler* icon = playerIcon.Get()) {
        icon->SetWebSkin(player.szSocialPicture);
        icon->SetSkin(player.nHeroID);
        // Names are free text; escaping makes markup characters in them show as plain characters.
        icon->SetName(engine::TextMarkup::Escape(player.szName));
    }
    if (engine::UILabel* guild = lbGuild.Get())
        guild->SetText(engine::TextMarkup::Escape(player.GuildName));
    SocialRows::ShowCount(lbMasterCount.Get(), player.MasterCount);

    // A smaller number is a better rank, so past minus present is positive for a rise: 8 to 5
    // gives 3, 5 to 8 gives -3. A past rank below 1 counts as none and gives 0, which hides both
    // label and arrow.
    const int change = player.nRankPast < 1 ? 0 : player.nRankPast - player.nRankNum;
    if (engine::UILabel* label = lbRankChange.Get()) {
        label->GetGameObject().SetActive(change != 0);
        label->SetText(std::to_string(change));
        label->SetColor(change > 0 ? SocialRows::RankRise : SocialRows::RankFall);
    }
    if (engine::UISprite* arrow = spArrow.Get()) {
        arrow->GetGameObject().SetActive(change != 0);
        if (change != 0)
            arrow->SetSprite(SocialRows::Sprite(RankChangeArrowSprite(change > 0)));
    }
    SocialRows::ShowVip(gpWyVip.Get(), &player);
    // For any other ranking type the digits and the grade badge are not touched.
    if (type == ManagerRank::RankType::TopRank1v1) {
        SetRank(player.nRankNum);
        SocialRows::ShowOne(tf1v1Rank, player.Rank1v1_rank);
    }
}

} // namespace game
