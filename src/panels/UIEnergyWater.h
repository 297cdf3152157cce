#pragma once

#include "engine/render/Color.h"
#include "panels/UITextureAnimation.h"

#include <glm/vec3.hpp>

#include <limits>
#include <memory>

namespace engine {
class Material;
class Texture;
struct UIGeometry;
class UIWidget;
} // namespace engine

namespace game {

// The player's energy as liquid in a flask: the flask widget's material
// ("Tactics/Liquid") takes the fill level ("_Progress") and the surface's
// tilt ("_Rotate", degrees); a flipbook of liquid textures plays a filling
// animation at start, a sloshing one while the level moves and a shaking one
// when the phone is jolted. With a gyroscope the surface tilts against the
// phone's roll, at most 30 degrees; a desktop has none and never tilts.
class UIEnergyWater : public UITextureAnimation {
public:
    enum class State { none = 0, Start = 1, SetValue = 2, Shake = 3 };

    engine::Ref<engine::UIWidget> ren;
    Frames setValueFrames;
    Frames shakeFrames;
    State state = State::none;
    float value = 0.0f;
    float targetValue = 0.5f;
    int direction = 1;
    bool shake = false;
    bool continueShake = false;
    int setValueCount = -1;
    bool started = false;
    float previousAngle = std::numeric_limits<float>::lowest();

    void SetValue(float v);
    void SetValueImmediate(float v);
    void Shake(bool on) { continueShake = on; }
    // Written clamped to 0..1; read as 0 without a renderer.
    void SetProgress(float v);
    float GetProgress() const;
    void SetTexture(const std::shared_ptr<engine::Texture>& texture);
    static float AngleSigned(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);
    static engine::Color GetProgressColor(float v) { return {v, v, v, 1.0f}; }
    // Keeps the part of a widget's triangles below the liquid surface: the
    // surface passes through the middle of the texture at the fill level
    // (from the bottom) and tilts by `rotate` degrees, as the liquid shader
    // draws it.
    static void CutBelowSurface(engine::UIGeometry& geometry, float progress, float rotate);
    static float GetProgressValue(const engine::Color& colour) { return colour.r; }

protected:
    void StartDo() override;
    void UpdateDo() override;

private:
    engine::Material* FlaskMaterial() const;
    void SetMaterialFloat(const char* name, float v);
    void ShowFrame(long long frame);
    void ReadGyroscope(float dt);

    double startAt_ = -1.0;
};

} // namespace game
