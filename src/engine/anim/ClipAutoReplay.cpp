#include "engine/anim/ClipAutoReplay.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace engine {

void ClipAutoReplay::Awake() { anim_ = GetComponent<Animator>(); }

void ClipAutoReplay::Update() {
    Animator* anim = anim_.Get();
    if (!anim) return;
    const std::vector<AnimatorClipInfo> clips = anim->GetCurrentAnimatorClipInfo(0);
    if (clips.empty() || !clips.front().clip) return;
    const AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
    const std::string& name = clips.front().clip->Name();
    if (state.normalizedTime >= 1.0f && state.IsName(name)) anim->CrossFade(name, 0.0f, -1, 0.0f);
}

} // namespace engine
