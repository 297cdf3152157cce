/*
 * Polls each frame until the pre-login panel is active, then loads the named panel under the
 * stored parent, once.
 */
#include "client/ShowPanelAutoStart.h"

#ifdef TACTICS_DEVELOPMENT

#include "engine/core/GameObject.h"
#include "scenes/ScenePrelogin.h"
#include "panels/PanelManager.h"

#include <algorithm>

namespace game {

bool ShowPanelAutoStart::IsPanelName(std::string_view name) {
    constexpr std::size_t MaxLength = 64;
    if (name.empty() || name.size() > MaxLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

void ShowPanelAutoStart::SetParent(engine::GameObject* parent) { parent_ = parent; }

void ShowPanelAutoStart::Step() {
    // A name that fails the check makes every Step a no-op, so it never reaches the panel loader.
    if (shown_ || !IsPanelName(name_)) return;
    PanelManager* panels = PanelManager::Instance();
    PanelBase* prelogin = panels->GetPanel(ScenePrelogin::PanelName);
    if (!prelogin || !prelogin->IsActive()) return;
    // Set before the load, so a panel that fails to load is not tried again each frame.
    shown_ = true;
    panels->LoadPanelAndActive(name_, parent_.Get());
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
