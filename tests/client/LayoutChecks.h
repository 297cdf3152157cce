#pragma once

// What a player meets on a screen of one shape, read off the UI tree of one
// panel just drawn: the touchable widgets (buttons, toggles, inputs, list
// rows) and the labels as they lie on the screen, and the three faults a
// screen of another size shows first: a touchable widget that leaves the
// screen, a text wider than its box that neither wraps nor shrinks, and two
// touchable widgets of one panel over each other; and the fault a finger
// meets first: a button whose drawn centre, touched through the cameras' hit
// test, reaches something else.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITap.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "panels/QxEventListener.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// A rectangle on the screen in pixels from the top left.
struct LayoutRect {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    bool Empty() const { return Width() < 1.0f || Height() < 1.0f; }
    LayoutRect Meet(const LayoutRect& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool Inside(const LayoutRect& outer) const
    {
        return left >= outer.left - 0.5f && right <= outer.right + 0.5f && top >= outer.top - 0.5f &&
               bottom <= outer.bottom + 0.5f;
    }
    std::string Text() const
    {
        std::ostringstream out;
        out << "(" << std::lround(left) << "," << std::lround(top) << ")-(" << std::lround(right) << ","
            << std::lround(bottom) << ")";
        return out.str();
    }
};

inline LayoutRect ScreenRectOf(const std::array<glm::vec3, 4>& corners, glm::vec2 screen)
{
    LayoutRect rect{1e9f, 1e9f, -1e9f, -1e9f};
    for (const glm::vec3& corner : corners) {
        const glm::vec2 at = engine::UIRoot::WorldToScreen(corner, screen);
        rect = {std::min(rect.left, at.x), std::min(rect.top, at.y), std::max(rect.right, at.x),
                std::max(rect.bottom, at.y)};
    }
    return rect;
}

// The part of a widget that its panels let through: its rectangle cut by
// the clip region of every clipping panel above it.
inline LayoutRect VisibleRect(const engine::UIWidget& widget, glm::vec2 screen)
{
    LayoutRect rect = ScreenRectOf(widget.WorldCorners(), screen);
    for (const engine::UIPanel* panel = widget.Panel(); panel; panel = panel->ParentPanel())
        if (panel->Clips()) rect = rect.Meet(ScreenRectOf(panel->WorldCorners(), screen));
    return rect;
}

// Whether the player sees the widget at all: its object and it are on, it
// is not faded out, and some of it passes its panels' clip regions.
inline bool IsShown(const engine::UIWidget& widget, glm::vec2 screen)
{
    return widget.GetGameObject().ActiveInHierarchy() && widget.Enabled() && widget.FinalAlpha() > 0.01f &&
           !VisibleRect(widget, screen).Empty();
}

// The object's path below `top` ("frame/yesno/btnYes").
inline std::string PathBelow(const engine::GameObject& object, const engine::GameObject& top)
{
    std::string path;
    for (const engine::Transform* at = &object.GetTransform(); at && &at->GetGameObject() != &top; at = at->Parent())
        path = path.empty() ? at->GetGameObject().Name() : at->GetGameObject().Name() + "/" + path;
    return path;
}

inline bool IsBelow(const engine::GameObject& object, const engine::GameObject& owner)
{
    for (const engine::Transform* at = object.GetTransform().Parent(); at; at = at->Parent())
        if (&at->GetGameObject() == &owner) return true;
    return false;
}

// What a touch on a widget's object does, as the player would name it;
// empty when the object takes no touch of its own (a backdrop that only
// blocks, a scroll surface that only passes drags on, a sound or particle
// played on a press).
inline std::string TouchKind(const engine::GameObject& object)
{
    const auto on = [](auto* component) { return component && component->Enabled(); };
    if (const auto* button = object.GetComponent<engine::UIButton>(); on(button))
        return button->IsEnabled() ? "button" : std::string();
    if (on(object.GetComponent<engine::UIToggle>())) return "toggle";
    if (on(object.GetComponent<engine::UIInput>())) return "input";
    if (on(object.GetComponent<engine::UISlider>())) return "slider";
    const engine::GameObject* parent = object.Parent();
    const bool inList = parent && (parent->GetComponent<engine::UIGrid>() || parent->GetComponent<engine::UITable>() ||
                                   parent->GetComponent<engine::UIScrollView>());
    const bool listens = on(object.GetComponent<engine::UIEventListener>()) ||
                         on(object.GetComponent<game::QxEventListener>()) ||
                         on(object.GetComponent<engine::UIDragDropItem>());
    if (inList && listens) return "list row";
    if (listens) return "control";
    return std::string();
}

struct Touchable {
    const engine::GameObject* object = nullptr;
    std::string kind;
    LayoutRect rect;
};

// The shown touchable widgets below `panel`, in tree order.
inline std::vector<Touchable> Touchables(const engine::GameObject& panel, glm::vec2 screen)
{
    std::vector<Touchable> found;
    for (const engine::UIWidget* widget : panel.GetComponentsInChildren<engine::UIWidget>()) {
        if (!widget->HasCollider() || !IsShown(*widget, screen)) continue;
        const std::string kind = TouchKind(widget->GetGameObject());
        if (kind.empty()) continue;
        // One object, one control, however many widgets it carries.
        const bool seen = std::any_of(found.begin(), found.end(),
                                      [widget](const Touchable& t) { return t.object == &widget->GetGameObject(); });
        if (!seen) found.push_back({&widget->GetGameObject(), kind, VisibleRect(*widget, screen)});
    }
    return found;
}

// One fault: the rule it breaks, the object's path below its panel and what
// was measured.
struct LayoutFinding {
    std::string rule;  // "off the screen", "text wider than its box", "overlap"
    std::string path;
    std::string detail;
};

inline std::ostream& operator<<(std::ostream& out, const LayoutFinding& finding)
{
    return out << finding.rule << ": " << finding.path << " " << finding.detail;
}

// A place where a rule is broken on purpose: the panel, the object's path
// below it (a path ending in "/" covers everything below that object) and
// why.
struct LayoutExcuse {
    std::string panel, path, reason;
};

inline bool PathMatches(const std::string& pattern, const std::string& path)
{
    if (!pattern.empty() && pattern.back() == '/') return path.rfind(pattern, 0) == 0;
    return pattern == path;
}

// The panel's touchables the player meets, but its backdrops: a backdrop
// that takes the touches around a box (or a board under its controls)
// covers most of the screen by design; it is meant to lie under everything
// else and past the edges. A control wholly past the screen's edges (a
// menu entry slid away until its mode comes back) is out of sight and out
// of reach: one that keeps an edge on the screen is not.
inline std::vector<Touchable> Controls(const engine::GameObject& panel, glm::vec2 screen, LayoutRect view)
{
    // A backdrop covers the screen the layout is authored for: the view, or
    // on a screen wider or taller than that shape (a 3:4 tablet shows 960
    // units across) the authored part of it.
    float width = view.Width(), height = view.Height();
    if (const engine::UIRoot* root = engine::UIRoot::Find(panel.GetTransform())) {
        width = std::min(width, float(root->ManualWidth()) * root->PixelScale());
        height = std::min(height, float(root->ManualHeight()) * root->PixelScale());
    }
    std::vector<Touchable> touchables = Touchables(panel, screen);
    std::erase_if(touchables, [&view, width, height](const Touchable& t) {
        const LayoutRect meet = t.rect.Meet(view);
        return meet.Empty() || meet.Width() * meet.Height() >= 0.8f * width * height;
    });
    return touchables;
}

// The faults of one panel's tree on a screen of `screen` pixels whose
// visible part is `view` (the UI camera's viewport, else the whole screen).
inline std::vector<LayoutFinding> CheckLayout(const engine::GameObject& panel, glm::vec2 screen, LayoutRect view)
{
    std::vector<LayoutFinding> findings;
    const std::vector<Touchable> touchables = Controls(panel, screen, view);
    for (const Touchable& t : touchables) {
        if (!t.rect.Inside(view))
            findings.push_back({"off the screen", PathBelow(*t.object, panel), t.kind + " at " + t.rect.Text()});
    }
    for (engine::UILabel* label : panel.GetComponentsInChildren<engine::UILabel>()) {
        if (label->Text().empty() || !IsShown(*label, screen)) continue;
        if (label->Overflow() == engine::TextOverflow::ResizeFreely) continue;
        const float printed = label->PrintedSize().x;
        if (printed > float(label->Width()) + 1.0f) {
            std::ostringstream detail;
            detail << "\"" << label->Text() << "\" is " << std::lround(printed) << " wide in a box of " << label->Width();
            findings.push_back({"text wider than its box", PathBelow(label->GetGameObject(), panel), detail.str()});
        }
    }
    for (std::size_t i = 0; i < touchables.size(); ++i) {
        for (std::size_t j = i + 1; j < touchables.size(); ++j) {
            const Touchable& a = touchables[i];
            const Touchable& b = touchables[j];
            // A row's own buttons lie on the row by design.
            if (IsBelow(*a.object, *b.object) || IsBelow(*b.object, *a.object)) continue;
            const LayoutRect meet = a.rect.Meet(b.rect);
            if (meet.Width() <= 2.0f || meet.Height() <= 2.0f) continue;
            findings.push_back({"overlap", PathBelow(*a.object, panel),
                                a.kind + " and " + b.kind + " " + PathBelow(*b.object, panel) + " share " + meet.Text()});
        }
    }
    return findings;
}

// The buttons of one panel (drawn, laid out) that a touch at their drawn
// centre does not reach: the cameras' hit test, as a finger's touch takes
// it, hands it to another object or to none. `tapped` counts the buttons
// touched.
inline std::vector<LayoutFinding> CheckTaps(const engine::GameObject& panel, glm::vec2 screen, LayoutRect view,
                                            int* tapped = nullptr)
{
    std::vector<LayoutFinding> findings;
    for (const Touchable& t : Controls(panel, screen, view)) {
        if (t.kind != "button") continue;
        const auto centre = engine::UITap::DrawnCentre(*t.object);
        if (!centre) continue;  // nothing of it is drawn: the off-screen rule's
        if (tapped) ++*tapped;
        const engine::GameObject* reached = engine::UITap::Reached(*centre);
        if (reached == t.object) continue;
        std::ostringstream detail;
        detail << "the touch at (" << std::lround(centre->x) << "," << std::lround(centre->y) << ") reached ";
        if (!reached) detail << "nothing";
        else if (IsBelow(*reached, panel)) detail << PathBelow(*reached, panel);
        else detail << engine::UITap::Path(*reached);
        findings.push_back({"tap reaches another", PathBelow(*t.object, panel), detail.str()});
    }
    return findings;
}

// The findings that no excuse of the panel covers.
inline std::vector<LayoutFinding> Unexcused(const std::vector<LayoutFinding>& findings, const std::string& panel,
                                            const std::vector<LayoutExcuse>& excuses)
{
    std::vector<LayoutFinding> left;
    for (const LayoutFinding& finding : findings) {
        const bool excused = std::any_of(excuses.begin(), excuses.end(), [&](const LayoutExcuse& excuse) {
            return excuse.panel == panel && PathMatches(excuse.path, finding.path);
        });
        if (!excused) left.push_back(finding);
    }
    return left;
}

} // namespace testing_support
