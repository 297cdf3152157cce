#pragma once

#include "core/QxCoroutineExecuter.h"
#include "core/Task.h"
#include "engine/core/Ref.h"
#include "design/PanelUiDefine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class UILabel;
class UISprite;
class UITexture;
struct Color;
} // namespace engine

namespace game {

class PanelManager;
class QxScrollView;
class QxEventListener;

// The base of every screen. A panel is a component on the root object of a
// screen template that the panel manager instantiates by name. It steps its
// own task executor once per frame and then, when it was marked dirty,
// redraws once (OnPanelDirty); it caches the UI strings of its section and
// keeps its place in the manager's per-layer stack as it is shown and hidden.
//
// Panels are shown and hidden only through SetActive; the value a screen is
// opened with reaches it only through OnSetActive.
class PanelBase : public engine::Component {
public:
    ~PanelBase() override;

    void SetActive(bool active, std::any value = {});
    // Closes the panel through the manager (requested state false, then hidden).
    void HideUI();
    void MarkUIDirty() { markDirty_ = true; }
    bool IsDirty() const { return markDirty_; }
    bool IsActive() const;
    // A node of this panel's executor for a sub-component; it stops with the panel.
    QxCoroutine CreateWorker();
    QxCoroutineExecuter& GetWorker() { return coroutineWorker_; }
    // Read by the manager when the panel is pushed onto its layer stack.
    void SetTopPanel(bool value) { isTopPanel_ = value; }
    bool IsTopPanel() const { return isTopPanel_; }

    // The relay of touches on `object`, bound to this panel's executor when new.
    QxEventListener* UIEvent(engine::GameObject& object);
    QxEventListener* UIEvent(engine::Component& component) { return UIEvent(component.GetGameObject()); }

    void SetUIStringType(PanelUiDefine section);
    // Cached string `strID` (1-based) with {0}, {1}, {2} filled in; empty when
    // the number is out of range or the string is empty.
    std::string GetUIString(int strID, std::string_view str1 = {}, std::string_view str2 = {},
                            std::string_view str3 = {}) const;

    // Shows the tutorial panel and plays a tutorial group on it from this
    // panel's executor; nothing happens when the tutorial panel is not loaded.
    void PlayTutorial(int TutID);

    void SetEnableAudioClip(std::shared_ptr<engine::AudioClip> clip) { enableAudioClip_ = std::move(clip); }
    void SetDisableAudioClip(std::shared_ptr<engine::AudioClip> clip) { disableAudioClip_ = std::move(clip); }

    // The parts of the panel's template that its code needs and that are
    // missing (their names); a sound template has none.
    virtual std::vector<std::string> MissingParts() const { return {}; }

    virtual void onPanelTutorial(const std::vector<int>& parm) {}
    virtual void onPanelWaitTutorial(const std::vector<int>& parm) {}

    // The tutorial panel's name.
    static constexpr const char* TutorialPanelName = "Panel_tutorial";

    // Utilities for filling widgets (PanelUtility.cpp).
    //
    // The icon `ID` of kind `IconType` on `sprite`; a negative `ID` shows the
    // grey form of icon |ID|, no row clears the sprite.
    static void SetUIIcon(engine::UISprite* sprite, int IconType, int ID, bool resize = false, bool changeSize = false,
                          int maxSize = 0, int setSize = 0);
    // The icon of a reward: its kind picks the icon kind and number (a hero
    // its first skin, a weapon or rune its shape, a drop its own icon);
    // a reward without its row draws nothing.
    static void SetRewardIcon(engine::UISprite* sprite, int rewardType, int rewardID);
    // The caption of a button object: the label of its first direct child
    // that has one, in `color` (white by default); null when there is none.
    static engine::UILabel* SetButtonText(engine::GameObject* object, const std::string& text);
    static engine::UILabel* SetButtonText(engine::GameObject* object, const std::string& text,
                                          const engine::Color& color);
    // Plays the sound of an audio row as an effect; an unknown id plays nothing.
    static void PlayAudio(int audioID);
    // Plays the choose sound of the hero's skin in slot `skinIndex`, when it has one.
    static void PlayHeroAudio(int heroID, int skinIndex);
    // Tints every sprite under the object (inactive ones too) and the label
    // of its last direct child that has one.
    static void SetColor(engine::GameObject* object, const engine::Color& color);
    // Shifts the depths of every widget under the object (inactive ones too)
    // so that the first one gets `depth`; the others keep their distances.
    static void SetDepth(engine::GameObject* object, int depth);
    // Shakes the named panel's local position (z alone), then puts it back.
    // A shake while one runs starts from the same rest position.
    static void Shake(const std::string& panelName, float duration, float strength);
    // Places a sprite by its atlas frame's border: mode 1 under its inner
    // part, 2 on its bottom border, 3 on its left border, 4 left of its inner
    // part, any other centred on its inner part.
    static void SetInnerPadding(engine::UISprite* sprite, int mode);
    // Glides a vertical scroll view from one item's position to another's
    // over `duration` (OutCubic), `count` items with a per-item rate offset.
    static Task LerpScrollPosition(engine::Ref<QxScrollView> svc, float duration, int oldIndex, int newIndex, int count,
                                   int scrollRateOffset);
    // The height of the on-screen keyboard in pixels (0 without one).
    static int MobileKeyboardHeight();
    // Shows a long text in a vertical recycling list of one-line labels (the
    // view's template label), wrapped to the width of the view's clip: lines
    // break at line feeds, before white space and before ideographs; a word
    // without a break opportunity stays on one overlong line.
    static void SetScrollLabel(QxScrollView* view, const std::string& text);
    // The lines `SetScrollLabel` makes of `text` for a label of the given
    // region width, with the label's glyph metrics.
    static std::vector<std::string> WrapScrollLines(engine::UILabel& label, float regionWidth, std::string_view text);
    // The most bytes a downloaded picture may have.
    static constexpr std::uint64_t WebTextureLimit = 8u * 1024u * 1024u;
    // Downloads a picture (http or https) and shows it on `texture`: the
    // widget lets go of its picture at once and shows the download when it
    // is done, or none after a failure, a refused address, a picture beyond
    // `WebTextureLimit` or bytes that are no image (each logged). Only the
    // widget's own reference is dropped: a picture others share stays.
    static Task loadWebTexture(std::string webTexturePath, engine::Ref<engine::UITexture> texture);

protected:
    PanelBase();

    virtual void OnPanelAwake() = 0;
    virtual void OnPanelStart() = 0;
    virtual void OnPanelEnable() = 0;
    virtual void OnPanelDisable() = 0;
    virtual void OnPanelDirty() {}
    virtual void OnPanelDestroy() = 0;
    virtual void OnSetActive(bool active, const std::any& value) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Known and registered under this object's name.
    bool IsRegistered() const;

    static engine::Ref<PanelManager>& Manager();

    std::shared_ptr<engine::AudioClip> enableAudioClip_;
    std::shared_ptr<engine::AudioClip> disableAudioClip_;
    QxCoroutineExecuter coroutineWorker_;
    bool markDirty_ = false;
    bool isTopPanel_ = false;
    std::vector<std::string> cachedUiString_;
};

// A panel that can play tutorial groups (the tutorial panel implements it).
class ITutorialPanel {
public:
    virtual ~ITutorialPanel() = default;
    virtual RoutinePtr coPlayTutorial(int tutorialGroup) = 0;
    // The awaited action of the current step is done (a panel's wait hook
    // says so); a tutorial panel without awaited actions has nothing to end.
    virtual void OnSetComplete() {}
};

} // namespace game
