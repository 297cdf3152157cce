#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "effects/FxLine.h"

namespace engine {
class Tween;
}

namespace game {

class CharObject;

// The bent line of a beam skill's effect (the object named "fxline" among
// the playback's objects): it grows from the caster's model root to the
// target's, then follows both, and fades out with the hit. Presentation
// only: nothing of the battle reads it.
class SkillBeamLine {
public:
    ~SkillBeamLine();

    // The line of the playback `controlId`, or null when it has none.
    static FxLine* Find(int controlId);
    // Starts the line: the common height 8, the ends at the two units,
    // fading in at `fadeIn`, the end sliding from the caster to the target
    // over `growSeconds`; then it follows both units.
    void Start(FxLine& line, CharObject& caster, CharObject& target, float fadeIn, float growSeconds);
    // Completes the growth if it still runs and fades the line out.
    void End();
    bool Started() const { return static_cast<bool>(line_); }

private:
    engine::Ref<FxLine> line_;
    std::shared_ptr<engine::Tween> grow_;
};

} // namespace game
