/*
 * Small helpers the social rows use to fill their widgets, plus one request to the server. The
 * fills keep no state and accept a missing widget, so rows can pass on whatever their template
 * gave them. coFullRecord is the exception: a task that sends a command and waits for its answer.
 */
#include "ui/social/SocialRows.h"

#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "net/CallBackSimpleCommand1.h"
#include "player/social/SinglePlayer.h"
#include "ui/items/WyVipMark.h"

#include <memory>

namespace game {

namespace {
// The simple command that asks for a player's full profile.
constexpr std::uint32_t GetPlayerInfoCommand = 6;
} // namespace

std::string SocialRows::RankName(int grade, int level)
{
    // Grades and levels count from 0, the strings from 1: grade 2 with level 0 joins name 3 and
    // level 1. Grades 5 and 7 both give string 6, and their level is ignored.
    if (grade >= 5)
        return GameData::GetUIString(PanelUiDefine::RANK_NAME, MasterRankString);
    return GameData::GetUIString(PanelUiDefine::RANK_NAME, grade + 1) +
           GameData::GetUIString(PanelUiDefine::RANK_LEVEL, level + 1);
}

std::string SocialRows::Sprite(const std::string& name) { return std::string(Atlas) + "#" + name; }

void SocialRows::ShowOne(const std::vector<engine::Ref<engine::GameObject>>& objects, int index)
{
    // Hiding all before showing one keeps an object visible even if it is listed twice.
    for (const engine::Ref<engine::GameObject>& object : objects)
        if (engine::GameObject* badge = object.Get())
            badge->SetActive(false);
    if (index >= 0 && index < static_cast<int>(objects.size()))
        if (engine::GameObject* badge = objects[static_cast<std::size_t>(index)].Get())
            badge->SetActive(true);
}

void SocialRows::Show(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void SocialRows::SetText(engine::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void SocialRows::ShowCount(engine::UILabel* label, int count)
{
    if (!label)
        return;
    label->GetGameObject().SetActive(count > 0);
    label->SetText(std::to_string(count));
}

void SocialRows::ShowVip(WyVipMark* badge, const SinglePlayerBase* player)
{
    if (!badge)
        return;
    if (player)
        badge->SetInfo(player->isYearWyVip(), player->isSuperWyVip(), player->nWyVipLevel());
    else
        badge->SetInfo(false, false, 0);
}

Task SocialRows::coFullRecord(std::uint32_t playerID)
{
    // The id keeps its bits but changes sign above 2147483647: 4294967295 is sent as -1.
    auto request = std::make_shared<CallBackSimpleCommand1>(GetPlayerInfoCommand, static_cast<std::int32_t>(playerID));
    // Yielding a Return ends the task, so a failed send never reaches the wait below.
    if (!request->Send())
        co_yield QxCoroutine::Return(false);
    co_yield RoutinePtr(request);
    co_yield QxCoroutine::Return(request->response() != nullptr);
}

} // namespace game
