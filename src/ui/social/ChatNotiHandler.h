#pragma once

#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class UILabel;
class UIWidget;
} // namespace engine

namespace game {

class Dialouge;
class SinglePlayer;

// The notice that pops up when a friend's line arrives while that friend's
// conversation is not on screen; a tap opens the conversation.
class ChatNotiHandler : public engine::Component {
public:
    engine::Ref<engine::UILabel> _lbContent;
    engine::Ref<engine::UILabel> _lbName;
    // The tap target.
    engine::Ref<engine::UIWidget> _spBackground;

    void SetInfo(const Dialouge& line, std::shared_ptr<SinglePlayer> friendRecord);
    const std::shared_ptr<SinglePlayer>& Data() const { return _data; }
    // Ends the notice and opens the friend's conversation.
    void OnClickChat();

protected:
    void Start() override;

private:
    std::shared_ptr<SinglePlayer> _data;
};

} // namespace game
