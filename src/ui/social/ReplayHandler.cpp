/*
 * Fills a two-player replay row and starts its playback. SetInfo keeps a copy of the replay and
 * paints both slots through FillSlot. Start hooks the play button to OnBtnPlay, which hands the
 * kept copy to ReplayPlay::coPlay, so a press always asks for the replay last set. The row's type
 * matters only at the press, where it picks the page to return to.
 */
#include "ui/social/ReplayHandler.h"

#include "ui/items/HeroBigHandler.h"
#include "battle/ManagerReplay.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "net/NetManager.h"
#include "net/NetSenderGlobal.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneServices.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/QxEventListener.h"
#include "ui/social/ReplayPlay.h"

namespace game {

namespace {


// A null player empties the slot. Each widget is tested on its own, since a template may leave out
// any of them.
void FillSlot(const ReplayPlayer* player, engine::UILabel* name, engine::UILabel* rank, HeroBigHandler* card)
{
    // Names are escaped so that markup characters in one show as typed instead of styling the
    // label.
    if (name)
        name->SetText(player ? engine::TextMarkup::Escape(player->PlayerName) : std::string());
    // Ranking counts from 0: a stored 0 reads "1" and a stored 11 reads "12".
    if (rank) {
        // Hidden for a player without a position; no later fill shows it again.
        if (!player || player->Ranking < 0)
            rank->GetGameObject().SetActive(false);
        else
            rank->SetText(std::to_string(player->Ranking + 1));
    }
    if (card) {
        card->GetGameObject().SetActive(player != nullptr);
        if (player) {
            // The card shows only the first entry of the player's heroes, with the skin at the
            // same place.
            card->SetHero(player->HeroID[0], player->SkinIndex[0]);
            card->SetRank(PlayerGlobal::GetRankGrade(player->Rank));
            card->isLock(false);
        }
    }
}

} // namespace

void ReplayHandler::Start()
{
    if (engine::GameObject* play = btnPlay.Get())
        QxEventListener::Get(*play)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnBtnPlay()); };
}

void ReplayHandler::SetInfo(const SingleReplay& data)
{
    _Data = data;
    ReplayID = data.ReplayID;
    const std::size_t count = data.PlayerList.size();
    // A short list is only reported: with one player the second slot gets a null pointer below,
    // and PlayerList[1] is never read.
    if (count < 2)
        Log::Warn("replay {0} has {1} players; the empty slots stay empty", data.ReplayID, count);
    FillSlot(count > 0 ? &data.PlayerList[0] : nullptr, lb1pName.Get(), lb1pRank.Get(), hd1pHero.Get());
    FillSlot(count > 1 ? &data.PlayerList[1] : nullptr, lb2pName.Get(), lb2pRank.Get(), hd2pHero.Get());
    if (engine::UILabel* round = lbRound.Get())
        round->SetText(std::to_string(data.Round));
}

Task ReplayHandler::OnBtnPlay()
{
    // Unlike the expandable row it always asks with master index 0.
    co_yield ReplayPlay::coPlay(_Data, _replayType == ReplayType::ClientReplay ? ReplayPlay::Return::PersonalReplay
                                                                               : ReplayPlay::Return::MasterFight,
                                0);
}

} // namespace game
