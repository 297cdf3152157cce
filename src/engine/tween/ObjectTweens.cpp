/*
 * Builds tweens that read and write one property of a transform, widget or panel. The functions
 * hand the manager a getter, a setter and the motion's parameters, then pass the new tween through
 * Bind, which adds the target and the guard. The getters and setters hold plain references to the
 * object, so that guard is what ends the tween before they could run on a destroyed one.
 */
#include "engine/tween/ObjectTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <cmath>

namespace engine {
namespace {

// The guard that stops a tween once its object is gone.
template <typename T>
std::function<bool()> AliveGuard(T& object) {
    // Captures a Ref and not the object's address, because the Ref can still be asked once the
    // object is gone.
    return [ref = Ref<T>(&object)] { return ref.IsAlive(); };
}

// Returns the handle it was given, not the result of the chained setters, so callers keep the
// concrete tween type.
template <typename Handle, typename T>
Handle Bind(Handle tween, T& object) {
    tween->SetTarget(&object).SetGuard(AliveGuard(object));
    return tween;
}

} // namespace

ObjectTweens::Vec3Tween ObjectTweens::Move(Transform& t, const glm::vec3& world, float duration, TweenManager& m) {
    return Bind(m.To<glm::vec3>([&t] { return t.Position(); }, [&t](const glm::vec3& v) { t.SetPosition(v); },
                                world, duration),
                t);
}

ObjectTweens::Vec3Tween ObjectTweens::LocalMove(Transform& t, const glm::vec3& local, float duration,
                                                TweenManager& m) {
    return Bind(m.To<glm::vec3>([&t] { return t.LocalPosition(); },
                                [&t](const glm::vec3& v) { t.SetLocalPosition(v); }, local, duration),
                t);
}

ObjectTweens::FloatTween ObjectTweens::LocalMoveAxis(Transform& t, int axis, float value, float duration,
                                                     TweenManager& m) {
    // Keeps the index inside the vector: -1 becomes 0 and 5 becomes 2.
    axis = std::clamp(axis, 0, 2);
    return Bind(m.To<float>([&t, axis] { return t.LocalPosition()[axis]; },
                            [&t, axis](const float& v) {
                                // Takes the current position afresh and replaces one coordinate:
                                // with axis 1 and v = 5, (1, 2, 3) becomes (1, 5, 3).
                                glm::vec3 position = t.LocalPosition();
                                position[axis] = v;
                                t.SetLocalPosition(position);
                            },
                            value, duration),
                t);
}

ObjectTweens::Vec3Tween ObjectTweens::Scale(Transform& t, const glm::vec3& scale, float duration, TweenManager& m) {
    return Bind(m.To<glm::vec3>([&t] { return t.LocalScale(); }, [&t](const glm::vec3& v) { t.SetLocalScale(v); },
                                scale, duration),
                t);
}

// Angles take no short way round: from 350 to 10 the tween turns back through 180 instead of
// crossing 360.
ObjectTweens::Vec3Tween ObjectTweens::Rotate(Transform& t, const glm::vec3& degrees, float duration,
                                             TweenManager& m) {
    return Bind(m.To<glm::vec3>([&t] { return t.LocalEulerAngles(); },
                                [&t](const glm::vec3& v) { t.SetLocalEulerAngles(v); }, degrees, duration),
                t);
}

ObjectTweens::FloatTween ObjectTweens::Alpha(UIWidget& w, float alpha, float duration, TweenManager& m) {
    return Bind(m.To<float>([&w] { return w.Alpha(); }, [&w](const float& v) { w.SetAlpha(v); }, alpha, duration), w);
}

ObjectTweens::FloatTween ObjectTweens::Alpha(UIPanel& p, float alpha, float duration, TweenManager& m) {
    return Bind(m.To<float>([&p] { return p.Alpha(); }, [&p](const float& v) { p.SetAlpha(v); }, alpha, duration), p);
}

// The tween is bound to the panel or widget found, so its target is that component and not
// `object`. Callers must check the result for null before they chain on it.
ObjectTweens::FloatTween ObjectTweens::Alpha(GameObject& object, float alpha, float duration, TweenManager& m) {
    if (auto* panel = object.GetComponent<UIPanel>()) return Alpha(*panel, alpha, duration, m);
    if (auto* widget = object.GetComponent<UIWidget>()) return Alpha(*widget, alpha, duration, m);
    Log::Warning("ObjectTweens::Alpha: " + object.Name() + " has no panel or widget to fade");
    return nullptr;
}

// The alpha of `color` is a goal too; to keep the present one, pass it in.
std::shared_ptr<ValueTween<glm::vec4>> ObjectTweens::ColorTo(UIWidget& w, const Color& color, float duration,
                                                         TweenManager& m) {
    // Colours tween as vectors (channel by channel).
    return Bind(m.To<glm::vec4>(
                    [&w] {
                        const Color c = w.GetColor();
                        return glm::vec4(c.r, c.g, c.b, c.a);
                    },
                    [&w](const glm::vec4& v) { w.SetColor(Color(v.r, v.g, v.b, v.a)); },
                    glm::vec4(color.r, color.g, color.b, color.a), duration),
                w);
}

// Runs in floats and rounds only when writing, since the widget takes whole units: 11.5 is set as
// 12. Truncating would set 99.99 as 99.
ObjectTweens::FloatTween ObjectTweens::Width(UIWidget& w, int width, float duration, TweenManager& m) {
    return Bind(m.To<float>([&w] { return float(w.Width()); },
                            [&w](const float& v) { w.SetWidth(int(std::lround(v))); }, float(width), duration),
                w);
}

ObjectTweens::FloatTween ObjectTweens::Height(UIWidget& w, int height, float duration, TweenManager& m) {
    return Bind(m.To<float>([&w] { return float(w.Height()); },
                            [&w](const float& v) { w.SetHeight(int(std::lround(v))); }, float(height), duration),
                w);
}

std::shared_ptr<ShakeTween> ObjectTweens::ShakePosition(Transform& t, float duration, const glm::vec3& strength,
                                                        int vibrato, float randomness, bool fadeOut, TweenManager& m) {
    return Bind(m.Shake([&t] { return t.LocalPosition(); }, [&t](const glm::vec3& v) { t.SetLocalPosition(v); },
                        duration, strength, vibrato, randomness, fadeOut),
                t);
}

// The manager takes duration before punch, this function the other way round. A punch begun while
// another still moves the transform takes the displaced position as its base and returns there.
std::shared_ptr<PunchTween> ObjectTweens::PunchPosition(Transform& t, const glm::vec3& punch, float duration,
                                                        int vibrato, float elasticity, TweenManager& m) {
    return Bind(m.Punch([&t] { return t.LocalPosition(); }, [&t](const glm::vec3& v) { t.SetLocalPosition(v); },
                        duration, punch, vibrato, elasticity),
                t);
}

// The punch is added to the scale, not multiplied: a scale of 1 with a punch of 0.2 peaks at 1.2.
std::shared_ptr<PunchTween> ObjectTweens::PunchScale(Transform& t, const glm::vec3& punch, float duration,
                                                     int vibrato, float elasticity, TweenManager& m) {
    return Bind(m.Punch([&t] { return t.LocalScale(); }, [&t](const glm::vec3& v) { t.SetLocalScale(v); }, duration,
                        punch, vibrato, elasticity),
                t);
}

} // namespace engine
