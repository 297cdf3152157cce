// The guild screen's guild list with joining, and its search overlay.
#include "ui/social/PanelGuild.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerGuild.h"
#include "player/social/SocialRequests.h"
#include "scenes/SceneServices.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/UISwitch.h"
#include "ui/social/GuildHandler.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace game {

namespace {

// GUILD_ERROR: the cooldown title, a full guild, a refused application.
constexpr int CooldownString = 10;
// Entries of the GUILD_ERROR string table. OnJoinGuild shows this one when the guild already has
// GUILD_MEMBER_MAX members.
constexpr int FullString = 5;
// Shown both for a guild closed to applications and for a player whose rank is too low, so the box
// doesn't tell the two apart.
constexpr int RefusedString = 6;
// The first byte coSearchGuild writes into a GuildRequest, ahead of the search fields.
constexpr std::uint8_t SubSearch = 8;
// An empty most-members field searches without an upper bound.
constexpr std::uint32_t AnyMemberCount = 999;
// The rank switches start at bit 3 of the search configuration, above the bits of the join
// switches, which start at bit 0.
constexpr int FirstRankBit = 3;

// Both overloads accept null, so callers can pass the Get() of a reference the template left unset
// without testing it first.
void Show(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void Show(engine::Component* component, bool active)
{
    if (component)
        component->GetGameObject().SetActive(active);
}

// Without a PlayerGlobal the grade counts as 0, the lowest value the join check can be given here.
int OwnRankGrade() { return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->GetPlayerRank() : 0; }

// A missing input field reads as empty text, which OnSearchGuild treats like a field left blank.
std::string FieldText(const engine::Ref<engine::UIInput>& input) { return input ? input->Value() : std::string(); }

} // namespace

// Turns a switch group into a single configuration bit. The assignment replaces earlier bits, so
// the last switch that is on decides; ToggleOnly keeps the group to one at most. With firstBit 3,
// switch 2 gives 1 << 5 = 32. No switch on gives 0.
std::uint32_t PanelGuild::SwitchBits(const std::vector<engine::Ref<UISwitch>>& group, int firstBit)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < group.size(); ++i)
        if (const UISwitch* item = group[i].Get(); item && item->Value())
            bits = 1u << (static_cast<int>(i) + firstBit);
    return bits;
}

// Flips the pressed switch and turns the others off. Pressing the switch that is already on turns
// it off too, so a group can end with no choice, which SwitchBits reports as 0.
void PanelGuild::ToggleOnly(const std::vector<engine::Ref<UISwitch>>& group, int index)
{
    for (std::size_t i = 0; i < group.size(); ++i)
        if (UISwitch* item = group[i].Get())
            item->SetToggle(static_cast<int>(i) == index ? !item->Value() : false);
}

namespace {

void RequestCooldownBox(int seconds)
{
    SceneServices::Global().RequestMsgbox_TimeCost(GameData::GetUIString(PanelUiDefine::GUILD_ERROR, CooldownString),
                                                   seconds);
}

} // namespace

// Reads an unsigned decimal and gives 0 for anything else. The whole text must be digits: "25"
// gives 25, while "25a", "-5", " 5" and empty text give 0. So does 4294967296, which no longer
// fits 32 bits.
std::uint32_t PanelGuild::ReadNumber(const std::string& text)
{
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character that isn't a digit, so the end position has
    // to be compared as well as the error.
    if (error != std::errc() || at != end)
        return 0;
    return value;
}

void PanelGuild::InitEventListener_Search()
{
    // The block over the name field is visible exactly while the field is empty, updated at each
    // change of the text.
    if (engine::UIInput* name = InputName_Search.Get())
        name->onChange.Add([this](const std::string& text) { Show(InputNameBlock_Search.Get(), text.empty()); });
    if (engine::GameObject* search = btnSearch.Get())
        UIEvent(*search)->onClick = [this](engine::GameObject&) { OnSearchGuild(); };
    if (engine::GameObject* back = btnSearchBack.Get())
        UIEvent(*back)->onClick = [this](engine::GameObject&) { OnSearchBack(); };
    // Gives each switch of a group a click handler that passes its position. The index and the
    // member pointer are captured by value because the handlers outlive this loop.
    auto bindGroup = [this](const std::vector<engine::Ref<UISwitch>>& group, void (PanelGuild::*handler)(int)) {
        for (std::size_t i = 0; i < group.size(); ++i)
            if (UISwitch* item = group[i].Get())
                UIEvent(*item)->onClick = [this, handler, i](engine::GameObject&) {
                    (this->*handler)(static_cast<int>(i));
                };
    };
    bindGroup(Group_btnAdd_Search, &PanelGuild::OnAddConfig_Search);
    bindGroup(Group_btnRank_Search, &PanelGuild::OnRankConfig_Search);
}

void PanelGuild::SetGuildList()
{
    ManagerGuild& guild = ManagerGuild::Instance();
    // The request is started once per init: clearing the flag keeps later redraws from asking
    // again. The rows below are built from what GuildList holds at this moment.
    if (IsInit()) {
        GetWorker() + RoutinePtr(guild.coGuildList(0));
        GuildScreenPage::init = false;
    }
    // The screen works on its own copy of the list, so dropping and sorting entries leaves the
    // manager's GuildList as it was.
    shownGuilds_ = guild.GuildList;
    // Only a list without any guild says so; guilds without members are
    // dropped afterwards and may leave the list view empty.
    if (shownGuilds_.empty()) {
        Show(lbNoMsgTip.Get(), true);
        Show(svGuild.Get(), false);
        return;
    }
    // Null entries must go before the sort, whose comparison dereferences both sides.
    std::erase_if(shownGuilds_, [](const auto& entry) { return !entry || entry->GuildMemberCount == 0; });
    // Ascending by GuildRank, then by GuildLastRank. The pairs (2,5), (1,9), (2,1) come out as
    // (1,9), (2,1), (2,5). Full ties keep the order of the list.
    std::stable_sort(shownGuilds_.begin(), shownGuilds_.end(), [](const auto& a, const auto& b) {
        if (a->GuildRank != b->GuildRank)
            return a->GuildRank < b->GuildRank;
        return a->GuildLastRank < b->GuildLastRank;
    });
    Show(lbNoMsgTip.Get(), false);
    QxScrollView* list = svGuild.Get();
    if (!list)
        return;
    Show(list, true);
    list->Reposition([](engine::Transform&, int) {});
    // The callback reads shownGuilds_ when it runs, not when it is set, so the index is checked
    // against the current size.
    list->SetContent(static_cast<int>(shownGuilds_.size()), [this](engine::Transform& item, int index) {
        if (index < 0 || index >= static_cast<int>(shownGuilds_.size()))
            return;
        if (GuildHandler* row = item.GetGameObject().GetComponent<GuildHandler>())
            FillGuildRow(*row, index);
    });
}

// Fills one list row and binds its buttons. The place shown is the row's position plus one, except
// for search results, where position says nothing about rank.
void PanelGuild::FillGuildRow(GuildHandler& row, int index)
{
    const SingleGuildBase& data = *shownGuilds_[static_cast<std::size_t>(index)];
    row.SetInfo(data);
    if (IsSearch())
        row.SetSearchRankShow();
    else
        row.SetRank(index + 1);
    auto bind = [this, id = data.GuildID](engine::GameObject* object, Task (PanelGuild::*routine)(std::uint32_t)) {
        if (!object)
            return;
        // The id travels in the listener's parameter and is read back at the press. Filling the
        // row again for another guild replaces both the parameter and the handlers.
        QxEventListener* relay = UIEvent(*object);
        relay->parameter = id;
        relay->onClick = nullptr;
        relay->runClick = [this, routine](engine::GameObject& pressed) {
            // any_cast matches the stored type exactly, so the parameter has to stay a
            // std::uint32_t; with another type the pointer is null and the routine gets id 0.
            const auto* guildID = std::any_cast<std::uint32_t>(&QxEventListener::Get(pressed)->parameter);
            return RoutinePtr((this->*routine)(guildID ? *guildID : 0));
        };
    };
    bind(row.btnAdd.Get(), &PanelGuild::OnJoinGuild);
    bind(&row.GetGameObject(), &PanelGuild::OnMemberList);
}

Task PanelGuild::OnJoinGuild(std::uint32_t guildID)
{
    ManagerGuild& guild = ManagerGuild::Instance();
    // Looks the guild up by id in the current GuildList, since the list may have changed after the
    // row was filled. A guild that is gone ends the routine without a box.
    const auto found = std::find_if(guild.GuildList.begin(), guild.GuildList.end(),
                                    [guildID](const auto& entry) { return entry && entry->GuildID == guildID; });
    if (found == guild.GuildList.end())
        co_return;
    const std::shared_ptr<SingleGuildBase> target = *found;
    // The checks run from the player's own cooldown to the guild's size and then its conditions.
    // The first that fails shows its box and no request is sent.
    if (const int cooldown = guild.GetCooldownTime(); cooldown > 0) {
        RequestCooldownBox(cooldown);
        co_return;
    }
    if (target->GuildMemberCount >= ManagerGuild::GUILD_MEMBER_MAX) {
        SceneServices::Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::GUILD_ERROR, FullString), {});
        co_return;
    }
    if ((target->GuildConfig & ManagerGuild::GUILD_CONFIG_CLOSE) ||
        GuildHandler::RankTooLow(target->GuildConfig, OwnRankGrade())) {
        SceneServices::Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::GUILD_ERROR, RefusedString),
                                                      {});
        co_return;
    }
    co_yield RoutinePtr(guild.coJoinGuild(static_cast<std::int32_t>(guildID)));
}

Task PanelGuild::OnMemberList(std::uint32_t guildID)
{
    co_yield RoutinePtr(ManagerGuild::Instance().coGuildMemberList(static_cast<std::int32_t>(guildID)));
    // The members come by message 124; the page follows whatever the answer.
    _showGuildID = guildID;
    // The id is set before the page changes because SetList compares it with the player's own
    // guild to choose which member list to show.
    ChangePage(MemberList, true);
}

void PanelGuild::OnSearchBack()
{
    Show(PageSearch.Get(), false);
    MarkUIDirty();
}

void PanelGuild::OnAddConfig_Search(int index) { ToggleOnly(Group_btnAdd_Search, index); }

void PanelGuild::OnRankConfig_Search(int index) { ToggleOnly(Group_btnRank_Search, index); }

void PanelGuild::OnSearchGuild()
{
    // The two groups use separate bits, so adding them equals combining them: join switch 1 gives
    // 2, rank switch 0 gives 8, together 10. This holds while the join group has at most three
    // switches.
    const std::uint32_t config = SwitchBits(Group_btnAdd_Search, 0) + SwitchBits(Group_btnRank_Search, FirstRankBit);
    const std::uint32_t fewest = ReadNumber(FieldText(InputNumDown_Search));
    const std::string most = FieldText(InputNumUp_Search);
    const std::uint32_t power = ReadNumber(FieldText(InputPower_Search));
    GetWorker() + RoutinePtr(coSearchGuild(FieldText(InputName_Search), config, fewest,
                                           most.empty() ? AnyMemberCount : ReadNumber(most), power));
}

// The name is taken by value because the routine runs on after OnSearchGuild has returned and its
// temporary text is gone.
Task PanelGuild::coSearchGuild(std::string name, std::uint32_t config, std::uint32_t fewest, std::uint32_t most,
                               std::uint32_t power)
{
    if (NetManager::Instance().IsBlocking()) {
        Log::Warn("{0}", SocialRequests::NotDone);
        co_return;
    }
    // Cleared only after the blocking test, so a search that can't start leaves the old list in
    // place. Once past it, old guilds don't mix with the results.
    ManagerGuild::Instance().GuildList.clear();
    auto request = std::make_shared<FlashAsyncRequest>(ManagerGuild::GuildRequest);
    // The order and width of these writes are the message layout: command byte, name, fewest,
    // most, power, configuration.
    request->WriteUInt8(SubSearch);
    request->WriteString(name);
    request->WriteUInt32(fewest);
    request->WriteUInt32(most);
    request->WriteUInt32(power);
    request->WriteInt32(static_cast<std::int32_t>(config));
    // The routine is kept in a variable because its answer is read from the same object after the
    // wait.
    const RoutinePtr ask = SocialRequests::coAsk(request, false);
    co_yield ask;
    const SocialRequests::Answer answer = SocialRequests::AnswerOf(ask);
    if (!answer.replied)
        co_return;
    if (answer.ack != 0) {
        Log::Warn("Guild Search Error : {0}", answer.ack);
        co_return;
    }
    // Reached only with a reply and ack 0. After any failure the overlay stays open with the
    // player's entries.
    GuildScreenPage::search = true;
    Show(PageSearch.Get(), false);
    MarkUIDirty();
}

} // namespace game
