/*
 * Fills a paged help view, switches its pages, and fades it in and out. SetInfo stores the pages,
 * gives the menu one callback per page, and builds reward and tutorial objects that it files in
 * pageObjects under their display page. A menu callback leads to SetContent, which uses the same
 * page number to decide which objects are visible. A replay button leads through onPlayTutorial to
 * PlayTutorial, which hides the view before it opens the tutorial panel. Callbacks hold a Ref to
 * the view and do nothing once that Ref is empty.
 */
#include "panels/InfoPageHandler.h"

#include "assets/QxAssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UICloneable.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "panels/LayoutHelpers.h"
#include "panels/ListRowBases.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/SelectMenuHandler.h"
#include "panels/WidgetNeighbours.h"

#include <any>

namespace game {

engine::Transform& InfoPageHandler::contentTransform() const {
    if (const engine::UIScrollView* view = scrollView.Get()) return view->GetTransform();
    return GetTransform();
}

void InfoPageHandler::Start() {
    panel = GetGameObject().GetComponent<engine::UIPanel>();
    if (engine::GameObject* back = btnBack.Get()) {
        engine::Ref<InfoPageHandler> self(this);
        QxEventListener::Get(*back)->onClick = [self](engine::GameObject&) {
            if (InfoPageHandler* view = self.Get()) view->Hide();
        };
    }
}

void InfoPageHandler::ResetScroll() {
    if (engine::UIScrollView* view = scrollView.Get()) view->ResetPosition();
}

// The copy is switched on here, and SetInfo switches it off again once it is filled, so that
// SetContent alone decides when it is seen. The scale applies to x and y, while z stays 1.
engine::GameObject* InfoPageHandler::MakeFrom(engine::GameObject& source, glm::vec2 position, float scale) {
    engine::GameObject* made = engine::UICloneable::CloneTree(source, &contentTransform());
    made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    made->SetActive(true);
    made->GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
    made->GetTransform().SetLocalScale({scale, scale, 1.0f});
    return made;
}

// Replaces the whole content, so it can be called again on the same view. Objects of the previous
// call are destroyed even when the new lists or the templates are null.
void InfoPageHandler::SetInfo(const std::string& title, std::vector<Info> pages, std::vector<Reward>* rewards,
                              const std::vector<Tutorial>* tutorials) {
    ResetScroll();
    infos = std::move(pages);
    if (engine::UILabel* label = labelMainTitle.Get()) label->SetText(title);
    std::vector<SelectMenuHandler::Item> items;
    engine::Ref<InfoPageHandler> self(this);
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // The callback keeps the page's index, not a reference to it, because a later SetInfo
        // replaces infos. The bounds check covers a callback from a longer, earlier list.
        items.emplace_back(infos[i].subTitle, [self, i] {
            InfoPageHandler* view = self.Get();
            if (view && i < view->infos.size()) view->SetContent(int(i), view->infos[i]);
        });
    }
    if (SelectMenuHandler* menu = selectMenu.Get()) menu->SetItems(std::move(items));
    if (!infos.empty()) SetContent(0, infos.front());

    // This map refers to the same objects as rewardObjs and tutorialObjs, so it is emptied before
    // either list is destroyed and rebuilt.
    pageObjects.clear();
    for (const auto& card : rewardObjs)
        if (engine::GameObject* object = card.Get()) engine::Object::Destroy(object);
    rewardObjs.clear();
    const bool english = LanguageState::languageMode() == eLanguageMode::ENG;
    if (rewards && rewardTemplate) {
        for (Reward& reward : *rewards) {
            engine::GameObject* card = MakeFrom(*rewardTemplate, reward.position, reward.scale);
            if (auto* handler = card->GetComponent<IRewardItemHandler>())
                handler->SetInfo(reward.type, reward.id, reward.count,
                                 reward.bigSize ? IRewardItemHandler::LayoutSize::Big : IRewardItemHandler::LayoutSize::Small, true);
            rewardObjs.emplace_back(card);
            card->SetActive(false);
            // The key is compared with the index of a page in infos, so displayPage counts from 0.
            // A card filed under a number that no page has stays hidden.
            pageObjects[reward.displayPage].emplace_back(card);
            // In other modes the card keeps the place that MakeFrom gave it from the record.
            if (!english) continue;
            if (reward.bigSize) {
                // In English a big card ignores its recorded position: it is centred at x 0, and
                // its y is fixed at -494.
                card->GetTransform().SetLocalPosition({0.0f, -494.0f, 0.0f});
            } else {
                // Kept as the screens rely on it: the wider English layout is written back.
                if (reward.position.x == 170.0f) reward.position.x = 190.0f;
                else if (reward.position.x == -170.0f) reward.position.x = -190.0f;
                // A small card keeps its x but gets a fixed y of -247. A record with x 170 is
                // placed at 190; if the same list is passed again it already holds 190, matches
                // neither branch and stays there, so the shift does not add up.
                card->GetTransform().SetLocalPosition({reward.position.x, -247.0f, 0.0f});
            }
        }
    }

    for (const auto& entry : tutorialObjs)
        if (engine::GameObject* object = entry.Get()) engine::Object::Destroy(object);
    tutorialObjs.clear();
    if (tutorials && tutorialTemplate) {
        for (const Tutorial& tutorial : *tutorials) {
            engine::GameObject* entry = MakeFrom(*tutorialTemplate, tutorial.position, tutorial.scale);
            if (auto* handler = entry->GetComponent<TutorialHandler>()) {
                // This must come before btnReplay is read: a cloned entry knows its parts only by
                // path, and SetInfo is what resolves them. Without it the Ref would be empty and
                // the button would get no handler.
                handler->SetInfo(tutorial.id, tutorial.title, tutorial.comment);
                if (engine::GameObject* replay = handler->btnReplay.Get()) {
                    QxEventListener* listener = QxEventListener::Get(*replay);
                    // onPlayTutorial reads the id back from here as an int, so the stored type has
                    // to stay int.
                    listener->parameter = tutorial.id;
                    listener->runClick = [self](engine::GameObject& btn) -> RoutinePtr {
                        InfoPageHandler* view = self.Get();
                        return view ? RoutinePtr(view->onPlayTutorial(btn)) : nullptr;
                    };
                }
            }
            tutorialObjs.emplace_back(entry);
            entry->SetActive(false);
            pageObjects[tutorial.displayPage].emplace_back(entry);
        }
    }
    ResetScroll();
}

void InfoPageHandler::SetContent(int pageIndex, const Info& info) {
    if (engine::UILabel* label = labelSubTitle.Get()) label->SetText(info.subTitle);
    if (engine::UILabel* label = labelContent.Get()) label->SetText(info.content);
    // Everything is hidden first, then the chosen page's objects are shown, so nothing of the
    // previous page remains. A page without an entry in pageObjects shows its texts alone.
    for (const auto* list : {&rewardObjs, &tutorialObjs})
        for (const auto& object : *list)
            if (engine::GameObject* o = object.Get()) o->SetActive(false);
    if (auto found = pageObjects.find(pageIndex); found != pageObjects.end())
        for (const auto& object : found->second)
            if (engine::GameObject* o = object.Get()) o->SetActive(true);
    ResetScroll();
}

void InfoPageHandler::Show() {
    GetGameObject().SetActive(true);
    // Start fills `panel`, so the component is looked up directly when Show runs before that.
    if (engine::UIPanel* own = panel ? panel.Get() : GetGameObject().GetComponent<engine::UIPanel>()) {
        own->SetAlpha(0.01f);
        engine::ObjectTweens::Alpha(*own, 1.0f, 0.1f);
    }
    if (engine::UITexture* picture = background.Get()) {
        const std::string path = PanelFrame::GetBackGroundName();
        if (auto texture = QxAssetManager::Instance()->LoadObject<engine::Texture>(path)) picture->SetMainTexture(texture);
        picture->GetTransform().SetLocalScale(glm::vec3(PanelFrame::GetScaleAndFitFactor()));
    }
}

// Without a panel there is nothing to fade, and the object is switched off at once. Otherwise it
// stays active until the fade to 0.1 has completed.
void InfoPageHandler::Hide() {
    engine::UIPanel* own = panel ? panel.Get() : GetGameObject().GetComponent<engine::UIPanel>();
    if (!own) {
        GetGameObject().SetActive(false);
        return;
    }
    // The completion callback holds a Ref to the object, so it does nothing if the object is
    // destroyed during the fade.
    engine::Ref<engine::GameObject> object(&GetGameObject());
    engine::ObjectTweens::Alpha(*own, 0.1f, 0.1f)->OnComplete([object] {
        if (engine::GameObject* view = object.Get()) view->SetActive(false);
    });
}

Task InfoPageHandler::onPlayTutorial(engine::GameObject& btn) {
    // The id is read at once: the button may be gone by the task's first step.
    const QxEventListener* listener = btn.GetComponent<QxEventListener>();
    // The pointer form of any_cast gives null for an empty parameter or another type instead of
    // throwing. The id then becomes 0, which PlayTutorial rejects.
    const int* stored = listener ? std::any_cast<int>(&listener->parameter) : nullptr;
    return PlayTutorial(stored ? *stored : 0);
}

// Ids below 1 end the task before anything is hidden or opened.
Task InfoPageHandler::PlayTutorial(int id) {
    if (id < 1) co_return;
    Hide();
    PanelManager* manager = PanelManager::Instance();
    if (manager->PanelIsActive("Panel_Playerinfo")) {
        PanelPlayerInfo::PlayerInfoMode(PanelPlayerInfo::ePlayerInfoMode::Rank);
        manager->MarkPanelDirty("Panel_Playerinfo");
    }
    manager->SetPanelActive("Panel_tutorial", true);
    // The panel is fetched after it has been activated. The cast gives null for a missing panel as
    // well as for one that is no ITutorialPanel, and the task then ends.
    auto* tutorial = dynamic_cast<ITutorialPanel*>(manager->GetPanel("Panel_tutorial"));
    if (!tutorial) co_return;
    co_yield tutorial->coPlayTutorial(id);
}

} // namespace game
