#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/RowRefs.h"

#include <chrono>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UIPanel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class Dialouge;
class HeroHandler;
class SinglePlayer;

// One chat line: the text in a bubble on the right (the player's own lines
// and local notices) or on the left (the partner's), with its time and, in
// the guild chat, the speaker's portrait.
class ChatHandler : public engine::Component, public engine::UICloneable {
public:
    engine::Ref<HeroHandler> iconHandler;
    engine::Ref<engine::UILabel> lbContent;
    // Optional: the text of local notices.
    engine::Ref<engine::UILabel> lbContentSys;
    engine::Ref<engine::UILabel> lbTimeL, lbTimeR;
    engine::Ref<engine::UIWidget> spBackgroundL, spBackgroundR, spBackgroundSys;
    engine::Ref<engine::Transform> LPos, RPos;

    // Fills the row; the portrait only with a player and `showicon`.
    void SetInfo(const Dialouge& line, const std::shared_ptr<SinglePlayer>& player, bool showicon);
    // Puts the row directly under `prePos` (the previous row's text).
    void SetPos(const engine::UIWidget& prePos);
    void HideAll();
    // The widget under which the next row is placed.
    engine::UIWidget* PrePosWidget() const;

    // Puts a chat's input bar above an on-screen keyboard of `keyboard`
    // pixels (measured in the design height by `scale`; 0: no keyboard, the
    // bar rests at `restY`) and lets the list's clip follow through its anchors.
    static void RaiseInputBar(engine::Transform* bar, engine::UIPanel* clip, int keyboard, float scale, int fieldHeight,
                              int restY);
    // "hh:mm tt": the local time on a 12-hour clock with AM or PM.
    static std::string FormatTime(std::chrono::system_clock::time_point time);

    engine::Component* CloneOnto(engine::GameObject& object) const override;

private:
    RowRefs clonedRefs_;
};

} // namespace game
