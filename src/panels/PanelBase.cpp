/*
 * Carries a panel through being shown, stepped, hidden and destroyed, and keeps the panel
 * manager's stack and state in step with it. SetActive updates the stack and then switches the
 * object; OnEnable and OnDisable follow with sounds and the subclass hooks. One static manager
 * reference serves all panels; SetActive fills it, and until then no panel counts as registered.
 */
#include "panels/PanelBase.h"

#include "core/GameRuntime.h"
#include "design/DesignText.h"
#include "design/UiStringDataPacket.h"
#include "engine/ui/UISoundPlayer.h"
#include "scenes/SceneBase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"

#include <array>

namespace game {

PanelBase::PanelBase() = default;

PanelBase::~PanelBase() = default;

engine::Ref<PanelManager>& PanelBase::Manager() {
    static engine::Ref<PanelManager> manager;
    return manager;
}

bool PanelBase::IsActive() const {
    return GetGameObject().ActiveInHierarchy();
}

bool PanelBase::IsRegistered() const {
    PanelManager* manager = Manager().Get();
    return manager && manager->PanelIsExist(GetGameObject().Name());
}

void PanelBase::SetActive(bool active, std::any value) {
    // The hook runs before the early return, so a panel that is already open still receives a new
    // value.
    OnSetActive(active, value);
    if (active == IsActive()) return;
    // The reference must be filled before the object is switched on, because OnEnable gives up
    // while IsRegistered is false.
    if (!Manager()) Manager() = PanelManager::Instance();
    if (PanelManager* manager = Manager().Get()) {
        if (active) {
            manager->AddTopPanelWhenActive(this, isTopPanel_);
        } else {
            manager->RemoveTopPanelWhenInactive(this);
        }
    }
    GetGameObject().SetActive(active);
}

void PanelBase::HideUI() {
    PanelManager* manager = PanelManager::Instance();
    const std::string name = GetGameObject().Name();
    manager->SetPanelState(name, false);
    manager->DoPanelInactive(name);
}

QxCoroutine PanelBase::CreateWorker() {
    return coroutineWorker_.NewParalleledTask();
}

QxEventListener* PanelBase::UIEvent(engine::GameObject& object) {
    if (auto* existing = object.GetComponent<QxEventListener>()) return existing;
    auto* listener = object.AddComponent<QxEventListener>();
    listener->SetWorker(coroutineWorker_);
    return listener;
}

void PanelBase::SetUIStringType(PanelUiDefine section) {
    const UiStringDataPacket* table = UiStringDataPacket::Instance();
    // Without a table or section the strings cached earlier stay in use.
    if (!table) return;
    if (const DesignArray<DesignString>* strings = table->GetStrings(static_cast<int>(section))) {
        cachedUiString_.assign(strings->begin(), strings->end());
    }
}

std::string PanelBase::GetUIString(int strID, std::string_view str1, std::string_view str2,
                                   std::string_view str3) const {
    // With three cached strings, 1 to 3 read indices 0 to 2, while 0 and 4 give an empty text.
    if (strID < 1 || strID > static_cast<int>(cachedUiString_.size())) return {};
    const std::string& text = cachedUiString_[static_cast<std::size_t>(strID - 1)];
    if (text.empty()) return {};
    const std::array<std::string, 3> args{std::string(str1), std::string(str2), std::string(str3)};
    return DesignText::Format(text, args);
}

void PanelBase::PlayTutorial(int TutID) {
    PanelManager* manager = PanelManager::Instance();
    manager->SetPanelActive(TutorialPanelName, true);
    auto* tutorial = dynamic_cast<ITutorialPanel*>(manager->GetPanel(TutorialPanelName));
    if (!tutorial) return;
    coroutineWorker_ + tutorial->coPlayTutorial(TutID);
}

void PanelBase::Awake() {
    GameRuntime::Touch();
    OnPanelAwake();
}

void PanelBase::Start() {
    OnPanelStart();
}

void PanelBase::Update() {
    // Routines step first, so one that marks the panel dirty gets its redraw in the same frame.
    // The flag is cleared before the hook, so a mark set during the redraw survives until the next
    // frame.
    coroutineWorker_.Update();
    if (markDirty_) {
        markDirty_ = false;
        OnPanelDirty();
    }
}

void PanelBase::OnEnable() {
    if (!IsRegistered()) return;
    if (enableAudioClip_) engine::UISoundPlayer::Play(enableAudioClip_);
    OnPanelEnable();
    markDirty_ = true;
}

void PanelBase::OnDisable() {
    // IsRegistered being true also proves the manager reference is set, which the next line
    // dereferences untested.
    if (SceneBase::ApplicationIsQuitting() || !IsRegistered()) return;
    Manager()->SetPanelState(GetGameObject().Name(), false);
    if (disableAudioClip_) engine::UISoundPlayer::Play(disableAudioClip_);
    OnPanelDisable();
}

void PanelBase::OnDestroy() {
    // Routines are dropped even when quitting, whereas the manager calls and OnPanelDestroy are
    // then skipped.
    coroutineWorker_.Clear();
    if (SceneBase::ApplicationIsQuitting()) return;
    if (PanelManager* manager = Manager().Get()) {
        manager->RemoveTopPanelWhenInactive(this);
        manager->RemovePanel(this);
    }
    OnPanelDestroy();
}

} // namespace game
