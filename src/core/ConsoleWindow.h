#pragma once

#include <memory>

#include "core/ConsoleUIBinding.h"
#include "core/ConsoleView.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class UIInput;
class UILabel;
} // namespace engine

namespace game {

// The console on screen: a window object (under a UI root) with the output
// lines, the candidate label and a text field, shown and hidden by shaking the
// phone. Placed on an object that stays active; the window is its child.
class ConsoleWindow : public engine::Component {
public:
    // The newest lines shown.
    static constexpr int VisibleLines = 24;

    bool defaultHide = true;

    engine::GameObject* Window() const { return window_; }
    engine::UIInput* InputField() const { return input_; }
    engine::UILabel* OutputLabel() const { return output_; }
    engine::UILabel* CandidateLabel() const { return candidates_; }
    ConsoleView& View() { return *view_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetWindowVisible(bool visible);
    void Refresh();

    std::unique_ptr<ConsoleView> view_;
    std::unique_ptr<ConsoleUIBinding> binding_;
    engine::GameObject* window_ = nullptr;
    engine::UILabel* output_ = nullptr;
    engine::UILabel* candidates_ = nullptr;
    engine::UIInput* input_ = nullptr;
    std::size_t shownLineCount_ = static_cast<std::size_t>(-1);
};

} // namespace game
