/*
 * Fills one reusable guild chat row as a text line, a shared replay, a guild notice or a battle
 * invitation. Every fill starts with ShowOnly, which resolves the references, shows the one
 * matching part and forgets what the row showed before; it ends by setting the row's height.
 * Replay and invitation rows also place the shared portrait and their part on the right for the
 * player's own lines and on the left for others. Remember and Shows let a list compare a line with
 * the last fill, so Remember has to follow the fill.
 */
#include "ui/social/GuildChatHandler.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformExtension.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerGuild.h"
#include "player/social/SinglePlayer.h"
#include "ui/items/HeroHandler.h"
#include "ui/social/ChatHandler.h"
#include "ui/social/ReplayExpandableHandler.h"

#include <glm/vec3.hpp>

namespace game {

namespace {

using NotifyType = SingleGuildChat::GuildNotifyType;

// Where the portrait sits beside its side's anchor, and the replay and
// invitation parts on the inner side.
constexpr float PortraitOffset = 100.0f;
constexpr float PartOffset = 260.0f;
constexpr float ReplayPartY = 60.0f;
constexpr float InvitePartY = 45.0f;

void Show(engine::Component* part, bool shown)
{
    if (part)
        part->GetGameObject().SetActive(shown);
}

// False for everyone while there is no PlayerGlobal, so such rows are laid out on the left.
bool IsOwn(const SinglePlayerBase& speaker)
{
    const PlayerGlobal* player = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance() : nullptr;
    return player && speaker.dwPlayerID == player->playerID();
}

} // namespace

// ---- InviteHandler ---------------------------------------------------------

void InviteHandler::Awake() { outline = GetGameObject().GetComponent<engine::UIWidget>(); }

void InviteHandler::Resolve() { clonedRefs_.Resolve(GetTransform()); }

void InviteHandler::SetInfo(const Dialouge& line, const SinglePlayerBase& player, std::uint32_t chatID)
{
    Resolve();
    if (engine::UILabel* time = lbTime.Get()) {
        time->GetGameObject().SetActive(true);
        time->SetText(ChatHandler::FormatTime(line.dTime));
    }
    engine::UILabel* name = lbName.Get();
    // A reused row must not name the stage of the invitation it showed before.
    if (name)
        name->SetText("");
    // Content that does not parse as an invitation gives null: the stage name stays empty and
    // GetInvite has nothing to return.
    _invite = ManagerGuild::ExInvite(line.content);
    if (!_invite)
        return;
    // The sender and the line's id come from the chat line and not from the parsed content, so
    // they are added here for whoever answers the invitation.
    _invite->PlayerID = player.dwPlayerID;
    _invite->PlayerName = player.szName;
    _invite->ChatID = chatID;
    const SingleStage* stage = StageManager::Instance().GetItem(_invite->StageID);
    // An unknown stage only leaves the name empty; the invitation itself is kept.
    if (!stage) {
        Log::Warn("the guild invitation of line {0} names stage {1}, which is not known", chatID, _invite->StageID);
        return;
    }
    if (name)
        name->SetText(engine::TextMarkup::Escape(stage->Name));
}

void InviteHandler::Clear() { _invite = nullptr; }

// The outline's height scaled by the part's own y scale: 120 at a scale of 0.5 gives 60. Without
// an outline, as before Awake, it is 0.
float InviteHandler::Height() const
{
    return outline ? static_cast<float>(outline->Height()) * GetTransform().LocalScale().y : 0.0f;
}

engine::UIWidget* InviteHandler::PrePosWidget() const
{
    const engine::GameObject* button = btnInvite.Get();
    return button ? button->GetComponent<engine::UIWidget>() : nullptr;
}

// The outline is not copied, because the copy finds its own in Awake. The parsed invitation stays
// behind too, so a clone has nothing to answer until it is filled.
engine::Component* InviteHandler::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<InviteHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, lbTime, copy->lbTime);
    refs.Copy(root, lbName, copy->lbName);
    refs.Copy(root, btnInvite, copy->btnInvite);
    return copy;
}

// ---- GuildChatHandler ------------------------------------------------------

void GuildChatHandler::Awake()
{
    outline = GetGameObject().GetComponent<engine::UIWidget>();
    isDirty_ = true;
}

void GuildChatHandler::Resolve()
{
    clonedRefs_.Resolve(GetTransform());
    // The text part's portrait is the row's: one widget for both, whichever
    // part a reused row showed last.
    if (ChatHandler* text = charHandler.Get())
        text->iconHandler = iconHandler;
}

// Reads the row's own switch and not its parents', so a row in use still counts as active while
// its panel is hidden.
bool GuildChatHandler::IsActive() const { return GetGameObject().ActiveSelf(); }

void GuildChatHandler::SetActive(bool active) { GetGameObject().SetActive(active); }

float GuildChatHandler::Height() const
{
    return outline ? static_cast<float>(outline->Height()) * GetTransform().LocalScale().y : 0.0f;
}

float GuildChatHandler::Pivot() const { return outline ? outline->PivotOffset().y : 0.0f; }

void GuildChatHandler::SetRowHeight(float height)
{
    // The cast drops the fraction, so 75.9 becomes 75.
    if (outline)
        outline->SetHeight(static_cast<int>(height));
    isDirty_ = true;
}

// Has to run before a fill reaches its parts, since a cloned row's references are resolved here.
// From this point Shows answers false until Remember is called.
void GuildChatHandler::ShowOnly(Part part)
{
    Resolve();
    // Filled anew: what it showed before no longer counts.
    filled_.reset();
    Show(charHandler.Get(), part == Part::Text);
    Show(replayHandler.Get(), part == Part::Replay);
    Show(inviteHandler.Get(), part == Part::Invite);
    // Only an invitation line leaves something to answer.
    if (part != Part::Invite)
        if (InviteHandler* invite = inviteHandler.Get())
            invite->Clear();
}

// Only replay and invitation rows come here. A text line hands its speaker to ChatHandler, which
// has the same portrait widget through Resolve.
void GuildChatHandler::SetPortrait(const SinglePlayerBase& speaker)
{
    HeroHandler* icon = iconHandler.Get();
    if (!icon)
        return;
    icon->GetGameObject().SetActive(true);
    icon->SetSkin(speaker.nHeroID);
    icon->SetName(engine::TextMarkup::Escape(speaker.szName));
    icon->SetRank(speaker.Rank1v1_rank);
    icon->SetWebSkin(speaker.szSocialPicture);
}

// The portrait goes outwards from the anchor and the part inwards. With the right anchor at x =
// 300, an own line puts the portrait at 400 and the part at 40; with the left one at -300, another
// player's line gives -400 and -40. A null part moves the portrait alone.
void GuildChatHandler::PlaceBeside(const SinglePlayerBase& speaker, engine::Transform* part, float partY)
{
    const bool own = IsOwn(speaker);
    const engine::Transform* anchor = own ? RPos.Get() : LPos.Get();
    if (!anchor)
        return;
    const glm::vec3 at = anchor->LocalPosition();
    if (HeroHandler* icon = iconHandler.Get())
        icon->GetTransform().SetLocalPosition(at + glm::vec3(own ? PortraitOffset : -PortraitOffset, 0.0f, 0.0f));
    if (part)
        part->SetLocalPosition(at + glm::vec3(own ? -PartOffset : PartOffset, partY, 0.0f));
}

void GuildChatHandler::SetChatInfo(const Dialouge& line, const SinglePlayerBase& speaker)
{
    ShowOnly(Part::Text);
    if (ChatHandler* text = charHandler.Get()) {
        // ChatHandler takes a SinglePlayer while the line has only the base record, so a new one
        // is made for it. Only the base fields are copied; the rest keep their defaults.
        auto player = std::make_shared<SinglePlayer>();
        static_cast<SinglePlayerBase&>(*player) = speaker;
        text->SetInfo(line, player, true);
    }
    SetRowHeight(TextHeight);
}

// The replay part is made on the first replay the row has to show and reused afterwards. Null
// means that it could not be made, and SetReplayInfo then shows the row without it.
ReplayExpandableHandler* GuildChatHandler::MakeReplayPart()
{
    if (ReplayExpandableHandler* made = replayHandler.Get())
        return made;
    engine::GameObject* part = engine::TemplateLibrary::Shared().Instantiate(ReplayPart, &GetTransform());
    // Made after the panel was loaded, the part is made on the default layer:
    // joined to the row, it takes the row's layer, so that the UI camera
    // hands its Play its touches.
    if (part)
        engine::TransformExtension::AddChild(GetTransform(), part->GetTransform());
    ReplayExpandableHandler* replay = part ? part->GetComponent<ReplayExpandableHandler>() : nullptr;
    if (!replay) {
        Log::Error("the guild chat's replay part {0} could not be made", ReplayPart);
        // An instance without the handler is destroyed, or each further attempt would leave
        // another one under the row.
        if (part)
            engine::Object::Destroy(part);
        return nullptr;
    }
    replayHandler = replay;
    return replay;
}

void GuildChatHandler::SetReplayInfo(const SingleReplay& replay, const SinglePlayerBase& speaker)
{
    // Made before ShowOnly, which can only switch on a part that replayHandler already refers to.
    ReplayExpandableHandler* part = MakeReplayPart();
    ShowOnly(Part::Replay);
    if (part) {
        part->SetInfo(0, replay);
        part->SetType(ReplayExpandableHandler::ReplayType::GuildShare);
    }
    SetPortrait(speaker);
    PlaceBeside(speaker, part ? &part->GetTransform() : nullptr, ReplayPartY);
    // Without a part the row falls back to the height of a text line.
    SetRowHeight(part ? static_cast<float>(static_cast<int>(part->Height())) : TextHeight);
}

// A notice travels in the fields of a speaker record: the score holds the kind, which is also the
// number of its text, nHeroID holds the grade and szName the first name. The line is taken by
// value because its content and type are overwritten below.
void GuildChatHandler::SetNotifyInfo(Dialouge line, const SinglePlayerBase& notify, const std::string& pram1)
{
    ShowOnly(Part::Text);
    const int kind = notify.Rank1v1Score();
    std::string second, third;
    switch (kind) {
    case NotifyType::GUILD_NOTIFY_TYPE_GRADE_UP:
    case NotifyType::GUILD_NOTIFY_TYPE_GRADE_DOWN:
        second = pram1;
        third = ManagerGuild::GetGradeName(notify.nHeroID);
        break;
    case NotifyType::GUILD_NOTIFY_TYPE_KICK:
    case NotifyType::GUILD_NOTIFY_TYPE_AGREE_JOIN:
        second = pram1;
        break;
    // Other kinds pass two empty strings, so their texts can use only the name.
    default:
        break;
    }
    // The text part shows the whole line as plain text, names included.
    line.content = GameData::GetUIString(PanelUiDefine::GUILD_NOTIFY, kind, notify.szName, second, third);
    line.type = Dialouge::DialougeType::SystemWarning;
    if (ChatHandler* text = charHandler.Get())
        text->SetInfo(line, nullptr, false);
    SetRowHeight(NoticeHeight);
}

void GuildChatHandler::SetInvite(const Dialouge& line, const SinglePlayerBase& speaker, std::uint32_t chatID)
{
    ShowOnly(Part::Invite);
    InviteHandler* invite = inviteHandler.Get();
    if (invite)
        invite->SetInfo(line, speaker, chatID);
    SetPortrait(speaker);
    PlaceBeside(speaker, invite ? &invite->GetTransform() : nullptr, InvitePartY);
    // The part's height loses its fraction before the margin is added: 90.6 gives 90 plus
    // InviteMargin.
    SetRowHeight(invite ? static_cast<float>(static_cast<int>(invite->Height())) + InviteMargin : TextHeight);
}

// Null unless the row's last fill was an invitation that could be parsed, since ShowOnly clears it
// for the other kinds.
std::shared_ptr<SingleGuildInvite> GuildChatHandler::GetInvite() const
{
    const InviteHandler* invite = inviteHandler.Get();
    return invite ? invite->GetInvite() : nullptr;
}

// Takes more than the line's id, so that a change of name, hero, score or content under the same
// id also counts as a different line. The replay is compared by address alone: another object with
// equal contents counts as a change.
GuildChatHandler::Filled GuildChatHandler::FilledOf(const SingleGuildChat& line)
{
    Filled filled;
    filled.chatID = line.ChatID;
    filled.speaker = line.Speaker.dwPlayerID;
    filled.time = line.Time;
    filled.type = static_cast<int>(line.Type);
    filled.rankScore = line.Speaker.Rank1v1Score();
    filled.hero = line.Speaker.nHeroID;
    filled.content = line.Dia.content;
    filled.parm1 = line.parm1;
    filled.name = line.Speaker.szName;
    filled.replay = line.Replay.get();
    return filled;
}

bool GuildChatHandler::Shows(const SingleGuildChat& line) const { return filled_ && *filled_ == FilledOf(line); }

// Called after the fill, not before it: each fill resets this snapshot through ShowOnly.
void GuildChatHandler::Remember(const SingleGuildChat& line) { filled_ = FilledOf(line); }

// The snapshot of the last fill is not copied, so Shows is false for a new clone and a list will
// fill it.
engine::Component* GuildChatHandler::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<GuildChatHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, iconHandler, copy->iconHandler);
    refs.Copy(root, charHandler, copy->charHandler);
    refs.Copy(root, replayHandler, copy->replayHandler);
    refs.Copy(root, inviteHandler, copy->inviteHandler);
    refs.Copy(root, RPos, copy->RPos);
    refs.Copy(root, LPos, copy->LPos);
    return copy;
}

} // namespace game
