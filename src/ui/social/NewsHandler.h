#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

// A news button placed on a template with the page it opens: the button
// shows the page, the page's back button hides it. No screen drives it.
class NewsHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> btnNews, pageNews, btnBack;

    void OnNews();
    void OnBack();
    // Rows of this family are filled by index and name; a news button has
    // nothing to fill.
    void SetInfo(int index, const std::string& name)
    {
        (void)index;
        (void)name;
    }

protected:
    void Start() override;
};

} // namespace game
