#pragma once

#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/UICloneable.h"
#include "panels/RowRefs.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class TweenComponent;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class QXUIPlaysound;

// One stage node of a stage map: a pooled row of the adventure page's stage
// list, or a group button of the legend page. From a stage id and a fight
// type it shows the stage's cost, name, difficulty, stars or cleared ribbon,
// boss head, lock and special-reward chest, and a selection highlight; it
// plays the stars landing, the unlock and the chest turning collectable.
// The owner binds the clicks of the node and of its chest.
class StageIconHandler final : public engine::Component, public engine::UICloneable {
public:
    enum class SpecialRewardState { Disable = 0, Able = 1, Opened = 2 };

    static constexpr float OneStarAnimDuration = 0.5f;
    static constexpr float BTN_SPEC_REWARD_OFF_SCALE = 1.0f;
    static constexpr float BTN_SPEC_REWARD_JUMP_SCALE = 1.75f;
    static constexpr float BTN_SPEC_REWARD_ON_SCALE = 1.25f;
    // The tint of a closed stage.
    static const engine::Color lockedSpriteColor;
    // Where the backgrounds' and the ribbon's sprites are found by name.
    static constexpr const char* StageAtlas = "art/atlas/stage.json#";
    // The full background of the first three rows of a list, and of the others.
    static constexpr int FullBackgroundTopRows = 3;

    engine::Ref<engine::UILabel> lbName, lbEnergy;
    engine::Ref<engine::UISprite> spAttackable, showBoss;
    engine::Ref<engine::GameObject> gStar;
    std::vector<engine::Ref<engine::UISprite>> spStar;
    engine::Ref<QXUIPlaysound> seStar;
    std::vector<engine::Ref<engine::ParticleSystem>> fxStar;
    engine::Ref<engine::UILabel> lbDiffculty;
    engine::Ref<engine::GameObject> gLock, gClearRibbon;
    std::vector<engine::Ref<engine::TweenComponent>> unlockTweeners;
    engine::Ref<engine::UISprite> spStageBackgroud, spStageBackgroudFull;
    engine::Ref<engine::GameObject> gSelect;
    engine::Ref<engine::GameObject> btnSpecialReward;
    engine::Ref<engine::UISprite> spSpecialReward_disable, spSpecialReward_able, spSpecialReward_opened;
    engine::Ref<QXUIPlaysound> seUnLock, seBoxUnLock;
    engine::Ref<engine::UILabel> lbPoint;

    // The node's place in its list (-1: none). The full background of the
    // practice and challenge rows follows it: pooled rows change places, so
    // their names say nothing about where they stand.
    int listIndex = -1;

    // Fills the node; `setOldStar` 0 or more shows that many stars, -1 the
    // stored count.
    void SetInfo(int stageID, int fightType, bool open, int setOldStar);
    bool isSelect() const { return _isSelect; }
    // Stores the flag and fades the highlight in or out over 0.25 s.
    void isSelect(bool value);
    // The first `num` stars; none for 0 or for more than there are.
    void SetStarNum(int num);
    void SetBoss(int skinID);
    void SetOpeningState(bool open);
    void SetSpecialRewardState(SpecialRewardState state);
    void SetPoint(int point);
    glm::vec3 GetLockPosition() const;
    glm::vec3 GetSpecialRewardPosition() const;

    // Routines for a panel's worker.
    Task PlayStarAnim(float delay, int oldStar, int newStar, std::function<void()> onDone);
    Task PlaySpecialRewardAble();
    Task PlayUnlockAnim(float delay, std::function<void()> onDone);
    // Starts the unlock of the adventure list and returns at once.
    void PlayUnlockAnimFor3D();

    int StageID() const { return _stageID; }
    int FightType() const { return _fightType; }
    bool isOpen() const { return _isOpen; }
    void isOpen(bool value) { _isOpen = value; }
    bool hasSpecialReward() const { return _hasSpecialReward; }
    void hasSpecialReward(bool value) { _hasSpecialReward = value; }
    // The sprite the practice or challenge background shows.
    std::string FullBackgroundName() const;

    engine::Component* CloneOnto(engine::GameObject& object) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Resolve();
    void StarAnim(int oldStar, int newStar);
    void ColourParts(const engine::Color& color);
    void StartUnlockColour(float delay);

    int _fightType = 0;
    int _stageID = 0;
    bool _isSelect = false;
    bool _isOpen = false;
    bool _hasSpecialReward = false;
    engine::UIWidget* selectWidget = nullptr;
    RowRefs clonedRefs_;
};

} // namespace game
