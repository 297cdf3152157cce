/*
 * Draws one guild in a list row and decides which of three things the player sees there: the join
 * button, the closed mark or the least-rank marks. SetInfo keeps a copy of the guild's data, which
 * SetRank and the click on the marks read later, so it has to run before them. SetRank or
 * SetSearchRankShow then settles the place number that SetInfo leaves alone. Copies made by
 * CloneOnto find their own parts when Start or SetInfo resolves them.
 */
#include "ui/social/GuildHandler.h"

#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerGuild.h"
#include "scenes/SceneServices.h"
#include "panels/PanelBase.h"
#include "panels/QxEventListener.h"
#include "ui/social/RankNum.h"
#include "ui/social/SocialRows.h"

#include <string>

namespace game {

namespace {

// PANEL_FRIEND: "{0}/{1}" members; PANEL_GUILD: the least rank's tip.
constexpr int MemberCountString = 4;
constexpr int JoinTipString = 46;
constexpr engine::Color RankUpColour{0.0f, 0.0f, 1.0f, 1.0f};
constexpr engine::Color RankDownColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr int FirstRankBit = 3;

// Switches the whole object that carries the component, and accepts null because a template may
// lack the part.
void Show(engine::Component* component, bool active)
{
    if (component)
        component->GetGameObject().SetActive(active);
}

// Without player data the grade counts as 0, the lowest, so the rank test is at its strictest.
int OwnRankGrade() { return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->GetPlayerRank() : 0; }

} // namespace

bool GuildHandler::RankTooLow(std::uint32_t config, int grade)
{
    // The limit lies one bit above the grade's own mark bit, so lower bits set beside that mark do
    // not refuse the grade. For a word of 33 (mark 2, worth 32, plus 1), grade 1 gives 32 and is
    // refused, while grade 2 gives 64 and passes.
    const std::uint64_t limit = std::uint64_t{1} << (grade + 4);
    return limit < config;
}

// Only the part references are carried over, not _Data, so a copy has no guild until its first
// SetInfo. The references go through clonedRefs_, because they must point at the parts below the
// copy and not at those below this row.
engine::Component* GuildHandler::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<GuildHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, Rank, copy->Rank);
    refs.Copy(root, lbRankChange, copy->lbRankChange);
    refs.Copy(root, spRankChange, copy->spRankChange);
    refs.Copy(root, gridRank, copy->gridRank);
    refs.Copy(root, spHero, copy->spHero);
    refs.Copy(root, lbGuildName, copy->lbGuildName);
    refs.Copy(root, lbPower, copy->lbPower);
    refs.Copy(root, lbMember, copy->lbMember);
    refs.Copy(root, btnAdd, copy->btnAdd);
    refs.Copy(root, tf, copy->tf);
    refs.Copy(root, tf1v1Rank, copy->tf1v1Rank);
    refs.Copy(root, block, copy->block);
    return copy;
}

void GuildHandler::Start()
{
    // SetInfo resolves as well, so the parts are found whichever of the two runs first. Here it
    // must come before tf is read, or a copy would get no click handler.
    clonedRefs_.Resolve(GetTransform());
    if (engine::GameObject* marks = tf.Get())
        QxEventListener::Get(*marks)->onClick = [this](engine::GameObject&) { OnJoinTip(); };
}

void GuildHandler::SetInfo(const SingleGuildBase& data)
{
    clonedRefs_.Resolve(GetTransform());
    _Data = data;
    // Guild names come from other players.
    SocialRows::SetText(lbGuildName.Get(), engine::TextMarkup::Escape(data.GuildName));
    SocialRows::SetText(lbPower.Get(), std::to_string(data.GuildPower));
    if (engine::UISprite* picture = spHero.Get())
        if (const SingleSkin* skin = ManagerHero::Instance().GetSkin(static_cast<int>(data.GuildPicture)))
            PanelBase::SetUIIcon(picture, IconDefineGameData::ICON_DEF_HERO_SKIN, skin->Icon());
    Show(lbRankChange.Get(), false);
    SocialRows::SetText(lbMember.Get(),
                        GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, MemberCountString,
                                              std::to_string(data.GuildMemberCount),
                                              std::to_string(ManagerGuild::GUILD_MEMBER_MAX)));
    // The cases are tested in this order, and each one sets block, btnAdd and tf, so nothing stays
    // visible from the guild the row showed before. A player who already has a guild sees none of
    // the three, even for a closed guild.
    if (ManagerGuild::Instance().HasGuild()) {
        SocialRows::Show(block.Get(), false);
        SocialRows::Show(btnAdd.Get(), false);
        SocialRows::Show(tf.Get(), false);
        return;
    }
    if (data.GuildConfig & ManagerGuild::GUILD_CONFIG_CLOSE) {
        SocialRows::Show(block.Get(), true);
        SocialRows::Show(btnAdd.Get(), false);
        SocialRows::Show(tf.Get(), false);
        return;
    }
    SocialRows::Show(block.Get(), false);
    if (RankTooLow(data.GuildConfig, OwnRankGrade())) {
        SocialRows::Show(btnAdd.Get(), false);
        SocialRows::Show(tf.Get(), true);
        // Mark 0 tests 8, mark 1 tests 16 and mark 2 tests 32; marks whose bit is clear are hidden
        // again.
        for (std::size_t i = 0; i < tf1v1Rank.size(); ++i)
            SocialRows::Show(tf1v1Rank[i].Get(), (data.GuildConfig & (1u << (i + FirstRankBit))) != 0);
        return;
    }
    SocialRows::Show(btnAdd.Get(), true);
    SocialRows::Show(tf.Get(), false);
}

void GuildHandler::SetRank(int rank)
{
    RankNum* number = Rank.Get();
    if (!number)
        return;
    number->GetGameObject().SetActive(true);
    number->SetInfo(rank);
    // A smaller place is better, so moving from 5 to 2 gives 3, in the up colour, and from 2 to 5
    // gives -3, written with its sign in the down colour. The change comes from the stored data,
    // while the number shown is the argument.
    const int change = _Data.GuildLastRank - _Data.GuildRank;
    Show(lbRankChange.Get(), change != 0);
    Show(spRankChange.Get(), change != 0);
    if (change != 0) {
        if (engine::UILabel* label = lbRankChange.Get()) {
            label->SetText(std::to_string(change));
            label->SetColor(change > 0 ? RankUpColour : RankDownColour);
        }
        if (engine::UISprite* arrow = spRankChange.Get())
            arrow->SetSprite(SocialRows::Sprite(change > 0 ? "guild_rankUp" : "guild_rankDown"));
    }
    // The grid is laid out last, after the parts have been shown or hidden.
    if (engine::UIGrid* grid = gridRank.Get())
        grid->Reposition();
}

void GuildHandler::SetSearchRankShow()
{
    Show(Rank.Get(), false);
    Show(lbRankChange.Get(), false);
    Show(spRankChange.Get(), false);
    if (engine::UIGrid* grid = gridRank.Get())
        grid->Reposition();
}

void GuildHandler::OnJoinTip()
{
    int grade = 0;
    // The highest set mark wins, and its index plus one picks the rank name: mark 2 asks for name
    // 3. With no mark set, name 0 is used.
    for (std::size_t i = 0; i < tf1v1Rank.size(); ++i)
        if (_Data.GuildConfig & (1u << (i + FirstRankBit)))
            grade = static_cast<int>(i) + 1;
    SceneServices::Global().RequestMsgbox_Confirm(
        GameData::GetUIString(PanelUiDefine::PANEL_GUILD, JoinTipString,
                              GameData::GetUIString(PanelUiDefine::RANK_NAME, grade)),
        {});
}

} // namespace game
