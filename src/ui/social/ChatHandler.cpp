/*
 * Lays out one chat row. SetInfo hides the parts a previous line may have used, picks the side,
 * time label and bubble by the line's type, and then places portrait, text and bubble around the
 * chosen anchor. SetPos stacks the row under the widget that the previous row returns from
 * PrePosWidget. RaiseInputBar and FormatTime are static and use no row state.
 */
#include "ui/social/ChatHandler.h"

#include "ui/items/HeroHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"
#include "panels/EquipmentWidgets.h"

#include <ctime>

namespace game {

namespace {

void Show(engine::Component* part, bool shown)
{
    if (part)
        part->GetGameObject().SetActive(shown);
}

// Where a portrait sits beside the text.
constexpr float PortraitOffset = 100.0f;
// The bubble's margin around its text.
constexpr int BubblePadding = 12;

} // namespace

// 15:05 local time reads "03:05 PM". The AM or PM text comes from the C locale, and a time that
// cannot be converted gives an empty string.
std::string ChatHandler::FormatTime(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    char text[16];
    std::strftime(text, sizeof text, "%I:%M %p", &local);
    return text;
}

// With keyboard 600, scale 0.5, fieldHeight 80 and restY -400, the bar goes to 80 + 300 - 400 =
// -20. With keyboard 0 it goes to -400, and the field height is not added.
void ChatHandler::RaiseInputBar(engine::Transform* bar, engine::UIPanel* clip, int keyboard, float scale, int fieldHeight,
                                int restY)
{
    if (bar) {
        glm::vec3 at = bar->LocalPosition();
        const int scaled = static_cast<int>(static_cast<float>(keyboard) * scale);
        at.y = static_cast<float>(keyboard != 0 ? fieldHeight + scaled + restY : restY);
        bar->SetLocalPosition(at);
    }
    // This follows the bar's move, because widgets anchored to the bar have to read its new
    // position. Inactive widgets are included.
    if (clip)
        for (engine::UIWidget* widget : clip->GetGameObject().GetComponentsInChildren<engine::UIWidget>(true))
            if (widget->IsAnchored())
                widget->UpdateAnchors();
}

void ChatHandler::HideAll()
{
    // Has to come before the parts are used: in a clone they are bound to the clone's own children
    // here. SetInfo relies on this call for its own lookups.
    clonedRefs_.Resolve(GetTransform());
    Show(lbTimeL.Get(), false);
    Show(lbTimeR.Get(), false);
    Show(spBackgroundL.Get(), false);
    Show(spBackgroundR.Get(), false);
    // A reused row must not keep a notice's bubble under another line.
    Show(spBackgroundSys.Get(), false);
    Show(lbContentSys.Get(), false);
}

void ChatHandler::SetInfo(const Dialouge& line, const std::shared_ptr<SinglePlayer>& player, bool showicon)
{
    HideAll();
    engine::UILabel* content = lbContent.Get();
    Show(content, true);
    HeroHandler* icon = iconHandler.Get();
    if (icon) {
        // A line without a known player hides the portrait even when icons are wanted.
        const bool portrait = player && showicon;
        icon->GetGameObject().SetActive(portrait);
        if (portrait) {
            icon->SetSkin(player->nHeroID);
            icon->SetName(engine::TextMarkup::Escape(player->szName));
            icon->SetRank(player->Rank1v1_rank);
        }
    }
    // The text comes from another player or from our own strings alike: it
    // is always shown as it is, never read as markup.
    const std::string text = engine::TextMarkup::Escape(line.content);
    engine::Transform* anchor = nullptr;
    engine::UILabel* time = nullptr;
    engine::UIWidget* bubble = nullptr;
    float portraitX = 0.0f;
    switch (line.type) {
    case Dialouge::DialougeType::Other:
        anchor = LPos.Get();
        portraitX = -PortraitOffset;
        time = lbTimeL.Get();
        bubble = spBackgroundL.Get();
        // The pivot is set to the top corner on the anchor's side, so longer text grows away from
        // that side and downwards. It is set on each fill because a reused row may have held a
        // line of the other side.
        if (content && anchor) {
            content->SetPivot(engine::UIPivot::TopLeft);
            content->SetAlignment(engine::TextAlignment::Left);
            content->GetTransform().SetLocalPosition(anchor->LocalPosition());
        }
        break;
    case Dialouge::DialougeType::Mine:
        anchor = RPos.Get();
        portraitX = PortraitOffset;
        time = lbTimeR.Get();
        bubble = spBackgroundR.Get();
        if (content && anchor) {
            content->SetPivot(engine::UIPivot::TopRight);
            content->SetAlignment(engine::TextAlignment::Right);
            content->GetTransform().SetLocalPosition(anchor->LocalPosition());
        }
        Show(lbContentSys.Get(), false);
        break;
    // A notice takes the right-hand anchor and time label like the player's own line, but has its
    // own bubble and text label. The normal label is hidden.
    case Dialouge::DialougeType::SystemWarning:
        anchor = RPos.Get();
        portraitX = PortraitOffset;
        time = lbTimeR.Get();
        bubble = spBackgroundSys.Get();
        Show(content, false);
        if (engine::UILabel* system = lbContentSys.Get()) {
            system->SetPivot(engine::UIPivot::TopRight);
            if (anchor)
                system->GetTransform().SetLocalPosition(anchor->LocalPosition());
            system->GetGameObject().SetActive(true);
            system->SetText(text);
        }
        break;
    }
    // The portrait sits on the outer side of the text: an anchor at x = 250 puts it at 350 for a
    // right-hand line, and one at -250 puts it at -350 for a left-hand line.
    if (icon && anchor)
        icon->GetTransform().SetLocalPosition(anchor->LocalPosition() + glm::vec3(portraitX, 0.0f, 0.0f));
    // Also set for a notice, where this label is hidden: PrePosWidget still returns it, and SetPos
    // places the next row by its height.
    if (content)
        content->SetText(text);
    // The bubble comes after the text and its position, since it is anchored to the label's
    // rectangle. A label of 200 by 40 gets a bubble of 224 by 64.
    if (bubble) {
        // The bubble wraps the text it belongs to (a copied row's own label).
        engine::UILabel* wrapped = line.type == Dialouge::DialougeType::SystemWarning ? lbContentSys.Get() : content;
        bubble->GetGameObject().SetActive(true);
        if (wrapped)
            bubble->SetAnchor(&wrapped->GetTransform(), -BubblePadding, -BubblePadding, BubblePadding, BubblePadding);
        bubble->UpdateAnchors();
    }
    if (time) {
        time->GetGameObject().SetActive(true);
        time->SetText(FormatTime(line.dTime));
    }
}

void ChatHandler::SetPos(const engine::UIWidget& prePos)
{
    const engine::Transform& previous = prePos.GetTransform();
    const engine::Transform* parent = previous.Parent();
    const float parentY = parent ? parent->LocalPosition().y : 0.0f;
    glm::vec3 at = GetTransform().LocalPosition();
    // The previous row's y, the widget's y inside that row and the widget's height combine: -100,
    // -10 and 40 give -150. This holds for a widget directly below its row, with its pivot at the
    // top, and for rows sharing one parent. x and z stay as they were.
    at.y = parentY + previous.LocalPosition().y - static_cast<float>(prePos.Height());
    GetTransform().SetLocalPosition(at);
}

engine::UIWidget* ChatHandler::PrePosWidget() const { return lbContent.Get(); }

engine::Component* ChatHandler::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<ChatHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, iconHandler, copy->iconHandler);
    refs.Copy(root, lbContent, copy->lbContent);
    refs.Copy(root, lbContentSys, copy->lbContentSys);
    refs.Copy(root, lbTimeL, copy->lbTimeL);
    refs.Copy(root, lbTimeR, copy->lbTimeR);
    refs.Copy(root, spBackgroundL, copy->spBackgroundL);
    refs.Copy(root, spBackgroundR, copy->spBackgroundR);
    refs.Copy(root, spBackgroundSys, copy->spBackgroundSys);
    refs.Copy(root, LPos, copy->LPos);
    refs.Copy(root, RPos, copy->RPos);
    return copy;
}

} // namespace game
