#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "rules/board/MapVector.h"
#include "rules/board/MoveActionBase.h"
#include "engine/core/Ref.h"

namespace game {

class EffectObject;

// A move of a unit along a path, one step per cell: each step waits its time
// in battle frames, then changes the unit's board cell, then runs the step
// hook. A move checks before every step that it may go on; one cut short
// makes the cell reached final and aborts the task node it runs in, so what
// was chained behind it never runs. A unit has one current move at most.
class MoveAction : public MoveActionBase {
public:
    static constexpr int WalkAnim = 11;
    // The effect row that marks where a move ends.
    static constexpr int EndPointEffect = 4;

    explicit MoveAction(CharObject* unit);
    ~MoveAction() override;

    // Makes the move of the type the unit's current move (ending the one it
    // had); a type outside the list walks.
    static std::shared_ptr<MoveAction> GetMoveAction(MoveType type, CharObject* unit);
    static std::shared_ptr<MoveAction> GetMoveAction(int type, CharObject* unit);

    MoveType moveType = MoveType::Normal;
    bool animOnly = false;
    float moveTime = 0.25f;
    int animType = 0;
    // The step in progress; at the end, the steps made.
    int index = 0;

    // The board's bounces ask for their moves here.
    static void Install();

    void SetPath(const std::vector<MapVector>& cells) override { path_ = cells; }
    void SetPath(MapVector cell) override { path_ = {cell}; }
    void SetPath(const std::vector<glm::vec2>& points);
    const std::vector<MapVector>& Path() const { return path_; }
    void SetMoveTime(float seconds) { moveTime = seconds; }
    void SetAnimType(int type) override { animType = type; }
    void SetAnimOnly(bool only) { animOnly = only; }
    void SetForceMove(bool force) override { forceMove_ = force; }
    void SetMovedByOther(bool byOther) override { movedByOther_ = byOther; }
    // The speed the move's animation plays at: computer minions walk twice
    // as fast.
    float AnimSpeed() const { return animSpeed_; }

    void OnMoveEnd() override;

protected:
    void V_Start() override;
    Task Action() override;

    virtual Task MoveAnim();
    virtual void OnMoveStart();
    virtual bool MoveCheck() const;
    virtual Task AfterOneStep();

    bool IsCurrent() const;
    CharObject& Unit() const { return *actor(); }

    std::vector<MapVector> path_;
    bool movedByOther_ = false;
    bool forceMove_ = false;
    bool isWeightMove_ = false;
    float animSpeed_ = 1.0f;
    // The marker on the destination while the move lasts.
    engine::Ref<EffectObject> endPointEffect_;

private:
    void CalPathValid();
};

} // namespace game
