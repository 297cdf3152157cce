#pragma once

#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/UICloneable.h"
#include "scenes/ISideMenuEntry.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ParticleSystemRenderer;
class UIButton;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

// The base of list rows and cards that report clicks and long presses to
// the screen that filled them. When its object starts it takes the click
// and long-press events of the object's relay, unless the screen set its
// own handlers first (those then win and the row's callbacks stay silent).
class BaseHandler : public engine::Component {
public:
    using ClickCallbackFunc = std::function<void(BaseHandler&)>;
    using PressCallbackFunc = std::function<void(BaseHandler&)>;

    engine::Ref<engine::UIButton> ButtonComponent;
    std::any parameter;

    void SetData(std::any data) { parameter = std::move(data); }
    void SetClickCallback(ClickCallbackFunc callback) { _ccb = std::move(callback); }
    void SetPressCallback(PressCallbackFunc callback) { _pcb = std::move(callback); }
    void OnUIClick(engine::GameObject& btn);
    void OnUILongPress(engine::GameObject& btn);

protected:
    virtual void OnStart() {}
    virtual void OnAwake() {}
    void Awake() override;
    void Start() override;

private:
    ClickCallbackFunc _ccb;
    PressCallbackFunc _pcb;
};

// A labelled button that greys out and fades together with its particle
// effect.
class ButtonHandler : public engine::Component {
public:
    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::GameObject> Effect;
    engine::Ref<engine::UISprite> Sprite;

    // The label, when there is one.
    engine::UILabel* SetButtonText(const std::string& text);
    bool enable() const { return _enable; }
    // Shows the effect exactly while enabled; white when enabled, grey when not.
    void setEnable(bool value);
    // Fades label, sprite and the effect's particles (their tint runs from
    // clear to half-white).
    void SetAlpha(float val);

private:
    bool _enable = true;
    bool renderersFound_ = false;
    std::vector<engine::Ref<engine::ParticleSystemRenderer>> particleRens;
};

// An entry of the lobby's side and mode menus: a lock state, a back plate
// and a count badge.
class MenuHandler : public engine::Component, public ISideMenuEntry {
public:
    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> Sprite;
    engine::Ref<engine::UISprite> SpriteBack;
    engine::Ref<engine::UILabel> lbShopNotice;

    // A label bound to the UI strings is unbound first, so the text stays.
    void setText(const std::string& text);
    // A decimal count: below 1 (or not a number, reported) empties the badge.
    void setNoticeText(std::string_view value);
    engine::Color textColor() const;
    void setTextColor(const engine::Color& color) override;
    void setBackSpriteColor(bool isActive) override;
    engine::Transform& EntryTransform() override { return GetTransform(); }
    bool enable() const { return _enable; }
    // Enabled shows the sprite and hides the lock; disabled the reverse.
    void setEnable(bool value);
    bool activeSelf() const;
    void SetActive(bool active);

private:
    bool _enable = true;
};

// An entry of a tutorial list that replays one tutorial group on the
// tutorial panel. Copies of a template entry find their labels again by
// their place below the entry.
class TutorialHandler : public engine::Component, public engine::UICloneable {
public:
    int tutorialID = 0;
    engine::Ref<engine::UILabel> lbTitle;
    engine::Ref<engine::UILabel> lbComment;
    engine::Ref<engine::GameObject> btnReplay;

    // An id of 0 and empty texts keep what is there.
    void SetInfo(int id, const std::string& title, const std::string& comment);
    Task coReplayTutorial();

    engine::Component* CloneOnto(engine::GameObject& object) const override;

private:
    void FindParts();
    // Paths below the entry of a copy's parts, found at first use.
    std::string titlePath_, commentPath_, replayPath_;
};

// The path of `target` below `root` ("" for the root itself); none when it
// lies elsewhere.
std::optional<std::string> RelativePath(const engine::Transform& root, const engine::Transform& target);

} // namespace game
