#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "scenes/ISideMenuEntry.h"
#include "panels/PanelBase.h"

#include <any>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class Transform;
class UILabel;
} // namespace engine

namespace game {

class AnimateList;
class InfoPageHandler;
class MenuHandler;
class UIEnergyWater;

// What the daily and the event pages share: a column of stage-group rows
// beside the carousel (the first `blankCount` rows stay empty), the chosen
// group's first stage with its name and cost, the energy, an info view and
// the start button that enters the stage with the carousel's hero. The two
// pages differ in their stages, fight type, texts and a few looks (see Kind).
class PanelLobbyGroupPage : public PanelBase {
public:
    struct Kind {
        const char* panelName;
        int fightType;
        int initialStage;
        float stripHeight;
        bool event;
    };

    // The page content, its title (the chosen stage's name), its cost and
    // the caption of the cost (event page), the info button, the rows and
    // their back strips, the strips or group shown only for two or more
    // groups, the play counter (daily page).
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::UILabel> title, lbCost, lbCostCaption, lbCount, lbPlayerEnergy;
    engine::Ref<engine::GameObject> btnInfo;
    std::vector<engine::Ref<MenuHandler>> rows;
    std::vector<engine::Ref<engine::GameObject>> spriteBack;
    engine::Ref<engine::GameObject> groupBack;
    engine::Ref<UIEnergyWater> uiEnergyWater;
    engine::Ref<engine::GameObject> btnPopEnergy, selectIndicator;
    engine::Ref<InfoPageHandler> infoPage;
    engine::Ref<AnimateList> HeroButtonAnim;
    engine::Ref<engine::GameObject> btnBattleStart;
    int blankCount = 0;

    // The four help pages' titles, and the daily page's texts (the event
    // page's are its stage's), in order from these.
    static constexpr int FirstHelpTitle = 50;
    static constexpr int FirstDailyHelpText = 58;

    // The parts of a page's template, the event page's or the daily page's
    // (which name most of them after their page): the reader and
    // MissingParts come from them.
    static const engine::TemplateParts<PanelLobbyGroupPage>& Parts(bool event);
    std::vector<std::string> MissingParts() const override;

    // The open groups of the page's stages, in the stage list's order.
    std::vector<int> OpenGroups() const;
    // The first stage of a group; 0 for a group without stages.
    static int FirstStageOf(int group);
    void UpdateInfo();
    void UpdateEnergy();
    void HeroButtonUpdate();
    void UpdateLevelBtnAnim(int index);
    // A row's click, with its index (blank rows counted).
    void OnSpecialCmd(int index);
    void OnInfoPage();
    void OnBattleStart();
    Task coInit();
    Task coRequestBattle();

    int StageToEnter() const { return stage_; }
    int SelectedGroup() const { return group_; }
    int SelectedRow() const { return rowIndex_; }
    const std::vector<int>& OpenGroupList() const { return openGroups_; }

protected:
    explicit PanelLobbyGroupPage(Kind kind);

    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override {}
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

    const Kind kind_;

private:
    Task coPanelUpdate();
    void ShowEmptyState();
    std::vector<ISideMenuEntry*> Entries() const;
    std::vector<engine::Transform*> Backs() const;
    engine::Transform* Indicator() const;
    void PlayEntrance();
    bool Busy();

    int stage_ = 0;
    int group_ = 0;
    int rowIndex_ = 0;
    std::vector<int> openGroups_;
    int targetEnergy_ = -1;
    bool isHeroDisable_ = false;
};

} // namespace game
