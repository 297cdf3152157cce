#pragma once

#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
}

namespace game {

class QxScrollView;

// The two-player replay list screen. No screen of the lobby opens it yet; a
// template carries it as "Panel_replay". Its list, `BreplayData`, is filled
// by whoever opens it.
class PanelReplay final : public PanelBase {
public:
    static constexpr const char* TemplateName = "Panel_replay";

    // One two-player replay.
    struct ReplayDataA {
        std::string ReplayID;
        std::string _1pName;
        std::int32_t _1pRank = 0;
        std::uint32_t _1pHero = 0;
        std::int32_t _1pSkin = 0;
        std::string _2pName;
        std::int32_t _2pRank = 0;
        std::uint32_t _2pHero = 0;
        std::int32_t _2pSkin = 0;
        std::int32_t round = 0;
    };
    // Class-wide, not created by the screen.
    static inline std::shared_ptr<std::vector<ReplayDataA>> BreplayData;

    engine::Ref<engine::GameObject> topAnchor, page_topAnchor;
    engine::Ref<QxScrollView> svReplaylist;
    engine::Ref<engine::GameObject> btnPlayOrg;
    std::vector<engine::Ref<engine::GameObject>> btnPlay;
    engine::Ref<engine::GameObject> btnBack;

    void OnBack();
    void onPanelTutorial(const std::vector<int>& parm) override;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelReplay>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDestroy() override {}
};

} // namespace game
