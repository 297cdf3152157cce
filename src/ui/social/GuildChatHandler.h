#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/RowRefs.h"
#include "panels/UIVariableHeightItemList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UIWidget;
} // namespace engine

namespace game {

class ChatHandler;
class Dialouge;
class HeroHandler;
class ReplayExpandableHandler;
class SingleGuildChat;
class SingleGuildInvite;
class SinglePlayerBase;
class SingleReplay;

// The battle invitation part of a guild chat row: the line's time and the
// invited stage, and the invitation the line's text decodes to.
class InviteHandler : public engine::Component, public engine::UICloneable {
public:
    engine::Ref<engine::UILabel> lbTime;
    engine::Ref<engine::UILabel> lbName;
    engine::Ref<engine::GameObject> btnInvite;

    // Decodes the line's text; the invitation names the inviting player and
    // the line. A text that is no invitation leaves none, and the part shows
    // only the time.
    void SetInfo(const Dialouge& line, const SinglePlayerBase& player, std::uint32_t chatID);
    // The row shows another kind of line: no invitation is left to answer.
    void Clear();
    const std::shared_ptr<SingleGuildInvite>& GetInvite() const { return _invite; }
    float Height() const;
    engine::UIWidget* PrePosWidget() const;

    engine::Component* CloneOnto(engine::GameObject& object) const override;

protected:
    void Awake() override;

private:
    void Resolve();

    std::shared_ptr<SingleGuildInvite> _invite;
    engine::UIWidget* outline = nullptr;
    RowRefs clonedRefs_;
};

// One row of the guild chat: a member's text, a shared replay, a guild
// notice or a battle invitation. Each setter shows the one part of its kind,
// puts it and the speaker's portrait on the speaker's side and sets the
// row's height, so the list stacks rows of different heights. The replay
// part is made from the replay row part the first time a row shows one.
class GuildChatHandler : public engine::Component, public IVariableHeightItem, public engine::UICloneable {
public:
    static constexpr float TextHeight = 140.0f;
    static constexpr float NoticeHeight = 100.0f;
    static constexpr float InviteMargin = 20.0f;
    static constexpr const char* ReplayPart = "gui/parts/ReplayRow";

    // The row portrait, shared with the text part (one widget).
    engine::Ref<HeroHandler> iconHandler;
    engine::Ref<ChatHandler> charHandler;
    engine::Ref<ReplayExpandableHandler> replayHandler;
    engine::Ref<InviteHandler> inviteHandler;
    // Anchors of the player's own lines (right) and other members' (left).
    engine::Ref<engine::Transform> RPos, LPos;

    void SetChatInfo(const Dialouge& line, const SinglePlayerBase& speaker);
    void SetReplayInfo(const SingleReplay& replay, const SinglePlayerBase& speaker);
    // A notice: its kind rides in the speaker's rank score, a grade in its
    // hero field, and `pram1` is the notice's text argument.
    void SetNotifyInfo(Dialouge line, const SinglePlayerBase& notify, const std::string& pram1);
    void SetInvite(const Dialouge& line, const SinglePlayerBase& speaker, std::uint32_t chatID);
    std::shared_ptr<SingleGuildInvite> GetInvite() const;
    // Whether the row was last filled from this line as it stands now, so a
    // refill of the list can leave it; Remember records the filling.
    bool Shows(const SingleGuildChat& line) const;
    void Remember(const SingleGuildChat& line);

    engine::GameObject& ItemObject() const override { return GetGameObject(); }
    bool IsActive() const override;
    engine::UIWidget* Widget() const override { return outline; }
    engine::Transform& Trans() const override { return GetTransform(); }
    float Height() const override;
    float Pivot() const override;
    bool IsDirty() const override { return isDirty_; }
    void SetDirty(bool dirty) { isDirty_ = dirty; }
    void OnLateUpdate() override { isDirty_ = false; }
    void SetActive(bool active) override;

    engine::Component* CloneOnto(engine::GameObject& object) const override;

protected:
    void Awake() override;

private:
    enum class Part { Text, Replay, Invite };
    void Resolve();
    void ShowOnly(Part part);
    // The speaker's portrait and the part at their side's places.
    void PlaceBeside(const SinglePlayerBase& speaker, engine::Transform* part, float partY);
    void SetPortrait(const SinglePlayerBase& speaker);
    void SetRowHeight(float height);
    ReplayExpandableHandler* MakeReplayPart();

    // What the row was filled from: the line's fields that it shows.
    struct Filled {
        std::uint32_t chatID = 0, speaker = 0, time = 0;
        int type = -1;
        std::int32_t rankScore = 0, hero = 0;
        std::string content, parm1, name;
        const SingleReplay* replay = nullptr;
        bool operator==(const Filled&) const = default;
    };
    static Filled FilledOf(const SingleGuildChat& line);

    engine::UIWidget* outline = nullptr;
    bool isDirty_ = true;
    RowRefs clonedRefs_;
    std::optional<Filled> filled_;
};

} // namespace game
