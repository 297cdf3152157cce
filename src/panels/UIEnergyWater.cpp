/*
 * Turns a target level and the phone's motion into two material floats and a flipbook frame, and
 * trims the widget's triangles to match. StartDo prepares the widget, its material and the
 * callback that cuts each refilled mesh. SetValue picks a state and a target; UpdateDo then runs
 * that state, counting flipbook frames from startTime. Both floats go through SetMaterialFloat,
 * which has the widget refill so that the cut follows.
 */
#include "panels/UIEnergyWater.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/sensors/Gyroscope.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIWidget.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// The flipbook's start delay.
constexpr double StartDelay = 0.1;

} // namespace

engine::Material* UIEnergyWater::FlaskMaterial() const {
    engine::UIWidget* widget = ren.Get();
    return widget ? widget->GetMaterial().get() : nullptr;
}

// An unchanged value returns early, so liquid at rest does not refill the widget every frame.
void UIEnergyWater::SetMaterialFloat(const char* name, float v) {
    engine::Material* m = FlaskMaterial();
    if (!m || m->GetFloat(name) == v) return;
    m->SetFloat(name, v);
    // The kit draws the liquid by cutting the flask's triangles: refill them.
    ren->MarkAsChanged();
}

void UIEnergyWater::SetProgress(float v) { SetMaterialFloat("_Progress", std::clamp(v, 0.0f, 1.0f)); }

// Works in texture space, where v grows downwards. At progress 0.3 without tilt, down is (0, 1)
// and limit is 0.7: a corner at v 0.9 lies 0.2 inside and stays, one at v 0.5 lies 0.2 outside and
// goes.
void UIEnergyWater::CutBelowSurface(engine::UIGeometry& geometry, float progress, float rotate) {
    if (progress >= 1.0f && rotate == 0.0f) return;
    const float angle = rotate * 3.14159265f / 180.0f;
    const glm::vec2 down(-std::sin(angle), std::cos(angle));
    const float limit = glm::dot(glm::vec2(0.5f, 1.0f - std::clamp(progress, 0.0f, 1.0f)), down);
    // Stays empty at progress 0 or below, so the widget then draws nothing, whatever the tilt.
    engine::UIGeometry kept;
    if (progress > 0.0f) {
        auto side = [&](const engine::UIVertex& v) { return glm::dot(v.uv, down) - limit; };
        for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
            const engine::UIVertex corners[3] = {geometry.vertices[geometry.indices[i]], geometry.vertices[geometry.indices[i + 1]],
                                                 geometry.vertices[geometry.indices[i + 2]]};
            std::vector<engine::UIVertex> polygon;
            for (int k = 0; k < 3; ++k) {
                const engine::UIVertex& a = corners[k];
                const engine::UIVertex& b = corners[(k + 1) % 3];
                const float sa = side(a), sb = side(b);
                if (sa >= 0.0f) polygon.push_back(a);
                // The ends lie on different sides, so sa - sb cannot be zero. With sa 0.2 and sb
                // -0.2, t is 0.5 and the new corner lies halfway.
                if ((sa >= 0.0f) != (sb >= 0.0f)) {
                    const float t = sa / (sa - sb);
                    engine::UIVertex cut;
                    cut.position = a.position + (b.position - a.position) * t;
                    cut.uv = a.uv + (b.uv - a.uv) * t;
                    cut.color = engine::Color{a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                                              a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
                    polygon.push_back(cut);
                }
            }
            if (polygon.size() >= 3) kept.AddFan(polygon);
        }
    }
    geometry = std::move(kept);
}

float UIEnergyWater::GetProgress() const {
    const engine::Material* m = FlaskMaterial();
    return m ? m->GetFloat("_Progress") : 0.0f;
}

void UIEnergyWater::SetTexture(const std::shared_ptr<engine::Texture>& texture) {
    if (engine::Material* m = FlaskMaterial()) m->SetMainTexture(texture);
}

float UIEnergyWater::AngleSigned(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    return std::atan2(glm::dot(axis, glm::cross(from, to)), glm::dot(from, to)) * 57.29578f;
}

// The counter starts at -1, so the first call plays the filling animation from half full. Later
// calls move on from the level now shown, even in the middle of an earlier move.
void UIEnergyWater::SetValue(float v) {
    ++setValueCount;
    if (setValueCount == 0) {
        targetValue = v;
        SetProgress(0.5f);
        startTime = engine::Time::GameTime();
        state = State::Start;
        return;
    }
    // With -1 as origin the frame number follows the game clock, so a new target does not restart
    // the sloshing at its first frame.
    startTime = -1.0;
    state = State::SetValue;
    targetValue = v;
    value = GetProgress();
    direction = value < v ? 1 : -1;
}

void UIEnergyWater::SetValueImmediate(float v) { SetProgress(v); }

void UIEnergyWater::StartDo() {
    engine::Gyroscope::SetEnabled(true);
    if (!ren) ren = GetComponent<engine::UIWidget>();
    // The flask draws with a liquid material of its own.
    if (engine::UIWidget* widget = ren.Get()) {
        if (!widget->GetMaterial())
            widget->SetMaterial(std::make_shared<engine::Material>("Tactics/Liquid", "energy water"));
        engine::Ref<UIEnergyWater> self(this);
        widget->onPostFill = [self](engine::UIWidget&, engine::UIGeometry& geometry) {
            if (UIEnergyWater* flask = self.Get(); flask && flask->FlaskMaterial())
                CutBelowSurface(geometry, flask->GetProgress(), flask->FlaskMaterial()->GetFloat("_Rotate"));
        };
    }
    // Has to follow the material setup: without a material SetProgress does nothing.
    SetProgress(0.5f);
    ShowFrame(0);
    startAt_ = engine::Time::GameTime() + StartDelay;
}

void UIEnergyWater::ShowFrame(long long frame) {
    // No textures: nothing to show (no modulo by zero).
    if (textures.empty()) return;
    const long long count = static_cast<long long>(textures.size());
    // The second modulo brings negative frames into range: with 8 textures, frame -1 shows 7 and
    // frame 8 shows 0.
    SetTexture(textures[static_cast<std::size_t>(((frame % count) + count) % count)]);
}

void UIEnergyWater::ReadGyroscope(float dt) {
    const engine::Gyroscope::Reading& reading = engine::Gyroscope::Current();
    if (glm::length(reading.userAcceleration) > 0.9f) shake = true;
    const glm::vec3 screenNormal(0.0f, 0.0f, 1.0f);
    const glm::vec3 down = reading.gravity;
    // Gravity is flattened onto the screen plane: held upright, (0, -1) gives 0, and (0.5, -0.87)
    // gives about -30. The pull towards 0 in the next step begins at a z share of 0.8, is half at
    // 0.9 and full at 1.
    float angle = AngleSigned(glm::vec3(down.x, down.y, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), screenNormal);
    // Lying flat, the liquid settles level with the glass.
    angle = Lerp(angle, 0.0f, (std::abs(glm::dot(down, screenNormal)) - 0.8f) * 5.0f);
    angle = std::clamp(angle, -30.0f, 30.0f);
    // previousAngle begins at the lowest float, so the first reading does not count as a jump.
    // After that, a change of more than 15 degrees between readings does, as from -10 to 6.
    if (previousAngle > -720.0f && std::abs(angle - previousAngle) > 15.0f) shake = true;
    if (engine::Material* m = FlaskMaterial()) SetMaterialFloat("_Rotate", Lerp(m->GetFloat("_Rotate"), angle, dt * 5.0f));
    previousAngle = angle;
}

void UIEnergyWater::UpdateDo() {
    const double now = engine::Time::GameTime();
    const float dt = engine::Time::DeltaTime();
    // Fires once, then disarms itself with -1. A SetValue made during the delay is overtaken here,
    // but Start still fills to its targetValue.
    if (startAt_ >= 0.0 && now >= startAt_) {
        startAt_ = -1.0;
        startTime = now;
        state = State::Start;
    }
    shake = false;
    if (started && engine::Gyroscope::SystemSupported()) ReadGyroscope(dt);
    if ((shake || continueShake) && state == State::none) {
        state = State::Shake;
        startTime = now;
    }
    const long long count = static_cast<long long>(textures.size());
    const long long f = static_cast<long long>(std::floor((now - startTime) * double(fps)));
    switch (state) {
    case State::none: break;
    case State::Start:
        // The level takes one second from startTime to reach the target, whatever the fps. With
        // loop set this branch repeats without setting started, which the gyroscope reading waits
        // for.
        if (loop || f < count) {
            SetProgress(Lerp(0.5f, targetValue, static_cast<float>(now - startTime)));
            ShowFrame(f);
        } else {
            state = State::none;
            started = true;
        }
        break;
    case State::SetValue: {
        const long long length = setValueFrames.Length();
        const long long low = std::min(setValueFrames.begin, setValueFrames.end);
        const long long high = std::max(setValueFrames.begin, setValueFrames.end);
        const long long frame = std::clamp<long long>(setValueFrames.begin + ((f % length) + length) % length, low, high);
        value += dt * static_cast<float>(direction) * 2.0f;
        if ((direction >= 0 && value >= targetValue) || (direction < 0 && value <= targetValue)) {
            value = targetValue;
            direction = 0;
        }
        // Both must hold, so the sloshing plays on to its end frame after the level has arrived.
        if (value == targetValue && frame == setValueFrames.end) state = State::none;
        ShowFrame(frame);
        SetProgress(value);
        break;
    }
    case State::Shake: {
        const long long high = std::max<long long>(shakeFrames.begin, count);
        long long frame = std::clamp<long long>(shakeFrames.begin + f, shakeFrames.begin, high);
        // While jolts go on, passing the end frame leads back to begin; afterwards the flipbook
        // plays out. With begin 20, end 40 and 60 textures, frame 41 returns to 20 during shaking,
        // and once it stops, frame 59 ends the state.
        if (shake || continueShake) {
            if (frame > shakeFrames.end) {
                startTime = now;
                frame = shakeFrames.begin;
            }
        } else if (frame >= count - 1) {
            state = State::none;
        }
        ShowFrame(frame);
        break;
    }
    }
}

} // namespace game
