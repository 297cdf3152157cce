/*
 * Holds the client's language mode and the components that adapt objects to language and screen.
 * The mode is one variable shared by the whole process; LangActiveObject reads it when it is
 * enabled, so a later change shows only at its next enabling. AdjustPanelScale works by polling:
 * it tries at Start and on each Update until its surroundings are ready, then disables itself.
 */
#include "panels/LayoutHelpers.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "panels/PanelBase.h"

#include <array>
#include <cmath>

namespace game {

namespace {

eLanguageMode currentMode = eLanguageMode::ENG;

// The order must match the values of eLanguageMode, since the index is cast to the mode and back.
// THAI is 6, past the end, and so has no code.
constexpr std::array<std::string_view, 6> Codes{"big5", "en", "jp", "cn", "ko", "id"};

// The engine's vector tolerance.
bool NearZero(const glm::vec3& v) {
    // Compares the squared length, so the limit is a length of 0.00001.
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}

} // namespace

eLanguageMode LanguageState::languageMode() {
    return currentMode;
}

void LanguageState::SetLanguageMode(eLanguageMode mode) {
    currentMode = mode;
}

std::string_view LanguageState::Code(eLanguageMode mode) {
    const int index = int(mode);
    return index >= 0 && index < int(Codes.size()) ? Codes[std::size_t(index)] : std::string_view();
}

bool LanguageState::isCanUseLanguage(eLanguageMode mode) {
    return mode == eLanguageMode::BIG5 || mode == eLanguageMode::ENG || mode == eLanguageMode::ID;
}

void LanguageState::SetupLanguage() {
    const std::string code = ClientPrefs::GameLanguage();
    for (std::size_t i = 0; i < Codes.size(); ++i) {
        if (Codes[i] != code) continue;
        // For example, "id" is found at index 5 and becomes ID, while "jp" at index 2 becomes JP,
        // which is not offered and falls back to English.
        const auto mode = static_cast<eLanguageMode>(i);
        if (isCanUseLanguage(mode)) {
            currentMode = mode;
        } else {
            currentMode = eLanguageMode::ENG;
            ClientPrefs::SetGameLanguage("en");
        }
        return;
    }
}

bool PlatformUILocation::Location::Empty() const {
    return NearZero(position) && NearZero(rotation) && NearZero(scale);
}

void PlatformUILocation::Apply(const Location& at) {
    engine::Transform& t = GetTransform();
    t.SetLocalPosition(at.position);
    t.SetLocalEulerAngles(at.rotation);
    t.SetLocalScale(at.scale);
}

void PlatformUILocation::Awake() {
    Apply(mobile);
}

void LangActiveObject::OnEnable() {
    bool shown = true;
    switch (LanguageState::languageMode()) {
    case eLanguageMode::ENG: shown = English; break;
    case eLanguageMode::BIG5: shown = ChineseTraditional; break;
    case eLanguageMode::CHS: shown = ChineseSimplified; break;
    case eLanguageMode::KOR: shown = Korean; break;
    case eLanguageMode::JP: shown = Japanese; break;
    case eLanguageMode::ID: shown = Indonesia; break;
    // Modes without a flag here, such as THAI, leave the objects as they are.
    default: return;
    }
    for (const auto& entry : objects) {
        engine::GameObject* object = entry.Get();
        if (object && object->ActiveSelf() != shown) object->SetActive(shown);
    }
}

void AdjustPanelScale::Awake() {
    // The component only works on an object that also carries a PanelBase.
    if (!GetGameObject().GetComponent<PanelBase>()) SetEnabled(false);
}

void AdjustPanelScale::Start() {
    TryAdjust();
}

void AdjustPanelScale::Update() {
    TryAdjust();
}

void AdjustPanelScale::TryAdjust() {
    if (!Enabled()) return;
    engine::Transform* parent = GetTransform().Parent();
    // The early returns here and below leave the component enabled, so the next Update tries
    // again.
    if (!parent) return;
    engine::UIRoot* root = parent->GetGameObject().GetComponentInParent<engine::UIRoot>();
    if (!root || !root->GetGameObject().GetComponent<engine::UIPanel>()) return;
    // With a design width of 1280, an active width of 1024 sets the scale to `_ratio`, while
    // exactly 1280 leaves it alone. The scale is replaced, not multiplied.
    if (root->ActiveSize().x < float(root->ManualWidth())) GetTransform().SetLocalScale(glm::vec3(_ratio));
    // Ends the polling whether or not the panel was shrunk, so a later change of width has no
    // effect.
    SetEnabled(false);
}

} // namespace game
