#pragma once

#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "player/social/SingleActivity.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class IRewardItemHandler;

// One row of the lobby home's mission list: an activity's board, title,
// comment, progress or done mark, first reward and icon. The home marks the
// row its tip points at and animates a newly arrived row and its two
// neighbours. A click takes the player where the mission is done; the
// delete button removes an expert quest after the player confirms.
class MissionHandler final : public engine::Component, public engine::UICloneable {
public:
    // Called with the activity id just before the row deletes its activity.
    using BeforeReplaceActivity = std::function<void(int activityID)>;
    // A click on the reward card: its type, id and count.
    using ItemAction = std::function<void(int rewardType, int rewardID, int rewardCount)>;

    // The simple command's sub-type that deletes a quest.
    static constexpr std::uint32_t DeleteQuestType = 141;
    // PANEL_LOBBY_CENTER: the question before a deletion.
    static constexpr int DeleteQuestion = 80;
    // The icon kind of an activity's icon.
    static constexpr int ActivityIconType = 22;
    // How far and how long the row slides out while its deletion is asked.
    static constexpr float SlideOutDistance = 800.0f;
    static constexpr float SlideOutSeconds = 0.25f;

    engine::Ref<engine::GameObject> btnSelf;
    engine::Ref<engine::UILabel> lbType, lbTitle, lbComment, lbProgress;
    engine::Ref<engine::UISprite> lbResult;
    engine::Ref<IRewardItemHandler> rhRewardItem;
    engine::Ref<engine::UISprite> spTypeIcon;
    engine::Ref<engine::GameObject> indicator, btnDelete, newNotify;

    SingleActivity aData{0};
    BeforeReplaceActivity onBeforeReplaceActivity;
    // Called when a deletion was refused, failed or got no reply: the home
    // then forgets what it remembered for the replacement and rebuilds.
    std::function<void()> onReplaceFailed;

    void SetInfo(const SingleActivity& item);
    void SetIndicator(bool on);
    void MarkAsNewNeighborhood(int dir);
    void MarkAsNew(bool on);
    void HideDeleteButton();
    void SetItemAction(ItemAction action);

    void OnClickMisson();
    Task OnClickDelete();
    Task coClickDelete(int id);

    // Where a click on an activity goes: its GoPanel, else its IfType's code.
    static int TargetCode(const SingleActivity& activity);
    static int CodeOfIfType(int ifType);
    // Acts on a target code (the table of places a mission is done in).
    static void Go(int code);

    engine::UIWidget* Widget() const { return widget; }

    // The list's pooled rows are copies: each finds its parts again by
    // their paths below the row once its children exist.
    engine::Component* CloneOnto(engine::GameObject& object) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    template <class T>
    void CopyRef(const engine::Ref<T>& from, engine::Ref<T>& to, MissionHandler& copy) const;
    void ResolveCopiedParts();

    engine::UIWidget* widget = nullptr;
    std::vector<std::function<void(const engine::Transform&)>> pendingParts_;
    ItemAction itemAction_;
};

} // namespace game
