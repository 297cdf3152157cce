#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class UISprite;
class UITexture;
} // namespace engine

namespace game {

class QxScrollView;
class UIVariableHeightItemList;

// The references of an advertisement board: page buttons with their
// sprites and page roots, a news page, a 1-versus-1 rank page with its list,
// a replay page with its list and row template, and a browser surface.
// It has no operations; nothing places it yet.
class PanelAd : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> btnCmd;
    std::vector<engine::Ref<engine::UISprite>> btnSprite;
    std::vector<engine::Ref<engine::GameObject>> pageCmd;
    engine::Ref<engine::GameObject> pageNews;
    engine::Ref<engine::GameObject> pageRank1v1;
    engine::Ref<QxScrollView> scvRank1v1;
    engine::Ref<engine::GameObject> pageReplay;
    engine::Ref<UIVariableHeightItemList> replayList;
    engine::Ref<engine::GameObject> replayRowTemplate;
    engine::Ref<engine::UITexture> browserSurface;
};

} // namespace game
