/*
 * Runs a beam's line with a tween: Start sets the ends and launches the growth, and End cuts it
 * short and fades the line. The tween's callbacks hold references to the line and both transforms,
 * never to this object, and test the line before use because it may be gone by then.
 */
#include "rules/skills/SkillBeamLine.h"

#include "rules/board/CharObject.h"
#include "rules/skills/SkillFx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "effects/FxLine.h"

namespace game {

SkillBeamLine::~SkillBeamLine()
{
    if (grow_) {
        grow_->Kill(false);
    }
}

FxLine* SkillBeamLine::Find(int controlId)
{
    if (controlId < 0) {
        return nullptr;
    }
    engine::Transform* found = SkillFx::FindControlledTransform(controlId, "fxline");
    return found ? found->GetGameObject().GetComponent<FxLine>() : nullptr;
}

void SkillBeamLine::Start(FxLine& line, CharObject& caster, CharObject& target, float fadeIn, float growSeconds)
{
    engine::Transform* from = caster.root();
    engine::Transform* to = target.root();
    // Without both roots nothing starts: line_ stays empty, Started stays false and End does
    // nothing.
    if (!from || !to) {
        return;
    }
    line_ = &line;
    const glm::vec3 begin = from->Position();
    const glm::vec3 end = to->Position();
    line.SetFlattenHeight(8.0f);
    line.SetBeginPosition(begin);
    line.SetEndPosition(end);
    line.FadeIn(fadeIn);
    engine::Ref<FxLine> held(&line);
    engine::Ref<engine::Transform> fromRef(from);
    engine::Ref<engine::Transform> toRef(to);
    grow_ = engine::TweenManager::Default().To(0.0f, 1.0f, growSeconds, [held, begin, end](const float& t) {
        // With begin at x 0 and end at x 8, t 0.25 puts the end at x 2.
        if (FxLine* beam = held.Get()) beam->SetEndPosition(begin + (end - begin) * t);
    });
    grow_->OnComplete([held, end, fromRef, toRef] {
        if (FxLine* beam = held.Get()) {
            beam->SetEndPosition(end);
            beam->SetTransform(fromRef.Get(), toRef.Get());
        }
    });
}

void SkillBeamLine::End()
{
    FxLine* line = line_.Get();
    if (!line) {
        return;
    }
    // The growth is completed before the fade, not just stopped.
    if (grow_ && grow_->IsActive() && !grow_->IsComplete()) {
        grow_->Kill(true);
    }
    line->FadeOut(5.0f);
}

} // namespace game
