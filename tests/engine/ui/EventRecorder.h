/*
 * Turns the UI callbacks of one object into lines of text, so that a test can check which events
 * arrived, how often and in what order. Recorders given the same vector share one sequence, and
 * the object's name at the front tells them apart.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIEventHandler.h"

#include <string>
#include <vector>

namespace ui_testing {

// Writes every UI event its object receives into a shared log, as
// "name:event" (with the dragged object's name for drag-over, out and drop).
class EventRecorder : public engine::Component, public engine::UIEventHandler {
public:
    // The vector is neither owned nor checked for null, and it must be there for as long as events
    // can arrive.
    explicit EventRecorder(std::vector<std::string>* log) : log_(log) {}

    void OnPress(bool pressed) override { Write(pressed ? "press" : "release"); }
    void OnClick() override { Write("click"); }
    void OnDoubleClick() override { Write("double"); }
    void OnLongPress() override { Write("long"); }
    void OnSelect(bool selected) override { Write(selected ? "select" : "deselect"); }
    void OnHover(bool hovered) override { Write(hovered ? "hover" : "unhover"); }
    void OnDragStart() override { Write("dragstart"); }
    // The movement is dropped, so each drag event gives the same line.
    void OnDrag(glm::vec2) override { Write("drag"); }
    void OnDragOver(engine::GameObject* dragged) override { Write("over(" + NameOf(dragged) + ")"); }
    void OnDragOut(engine::GameObject* dragged) override { Write("out(" + NameOf(dragged) + ")"); }
    void OnDragEnd() override { Write("dragend"); }
    void OnDrop(engine::GameObject* dragged) override { Write("drop(" + NameOf(dragged) + ")"); }

private:
    // A null dragged object is written as "none", as in "slot:drop(none)".
    static std::string NameOf(engine::GameObject* object) { return object ? object->Name() : "none"; }
    void Write(const std::string& event) { log_->push_back(GetGameObject().Name() + ":" + event); }
    std::vector<std::string>* log_;
};

} // namespace ui_testing
