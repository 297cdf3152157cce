#pragma once

#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UIPanel;
class UIScrollView;
class UITexture;
class Transform;
} // namespace engine

namespace game {

class SelectMenuHandler;

// The paged help view that several screens embed: a main title, a menu of
// pages, the chosen page's sub-title and text, and per page reward cards and
// tutorial replay entries at fixed places. It fades in over the lobby's
// background and out on its back button.
class InfoPageHandler : public engine::Component {
public:
    struct Info {
        std::string subTitle, content;
        Info() = default;
        Info(std::string title, std::string text) : subTitle(std::move(title)), content(std::move(text)) {}
    };
    struct Reward {
        int displayPage = 0;
        int type = 0, id = 0, count = 0;
        glm::vec2 position{0.0f};
        float scale = 1.0f;
        bool bigSize = false;
        Reward() = default;
        Reward(int page, int rewardType, int rewardId, int rewardCount, glm::vec2 at, float size, bool big = false)
            : displayPage(page), type(rewardType), id(rewardId), count(rewardCount), position(at), scale(size), bigSize(big) {}
    };
    struct Tutorial {
        int displayPage = 0;
        int id = 0;
        std::string title, comment;
        glm::vec2 position{0.0f};
        float scale = 1.0f;
        Tutorial() = default;
        Tutorial(int page, int tutorialId, std::string name, std::string text, glm::vec2 at, float size)
            : displayPage(page), id(tutorialId), title(std::move(name)), comment(std::move(text)), position(at), scale(size) {}
    };

    engine::Ref<SelectMenuHandler> selectMenu;
    engine::Ref<engine::UILabel> labelMainTitle, labelSubTitle, labelContent;
    engine::Ref<engine::UITexture> background;
    engine::Ref<engine::GameObject> rewardTemplate;
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::UIScrollView> scrollView;
    engine::Ref<engine::GameObject> tutorialTemplate;
    std::vector<Info> infos;
    std::vector<engine::Ref<engine::GameObject>> rewardObjs, tutorialObjs;
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> pageObjects;
    engine::Ref<engine::UIPanel> panel;

    // Cards and entries go below the scroll view's object, else the view's own.
    engine::Transform& contentTransform() const;

    // `rewards` and `tutorials` may be null; in English a small card's x of
    // +-170 is written back into the caller's record as +-190.
    void SetInfo(const std::string& title, std::vector<Info> pages, std::vector<Reward>* rewards,
                 const std::vector<Tutorial>* tutorials);
    void SetContent(int pageIndex, const Info& info);
    void Show();
    void Hide();
    Task onPlayTutorial(engine::GameObject& btn);

protected:
    void Start() override;

private:
    Task PlayTutorial(int id);
    void ResetScroll();
    engine::GameObject* MakeFrom(engine::GameObject& source, glm::vec2 position, float scale);
};

} // namespace game
