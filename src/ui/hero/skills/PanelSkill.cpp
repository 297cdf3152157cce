/*
 * Filters the player's skills by owned state and search words and spreads the result over a fixed
 * set of item slots, one page at a time. OnPanelStart binds the controls, and OnPanelEnable resets
 * the filter and marks the screen dirty. Each later change of filter or search text also marks it
 * dirty, so OnPanelDirty is the one place that rebuilds _currList and _currMaxPage and passes the
 * page range to the pager. The pager's page callback leads to OnSkillPageChanged, which reads both
 * fields to fill the slots, so they have to be up to date before the pager is told.
 */
#include "ui/hero/skills/PanelSkill.h"

#include "design/GameData.h"
#include "design/SkillDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UISprite.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "panels/PanelManager.h"
#include "panels/UIPageView.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/ShowSkillParam.h"
#include "ui/items/SkillListHandler.h"

#include <sstream>
#include <string>

namespace game {

namespace {

// Does nothing for an empty reference, so callers can pass optional parts of the template without
// checking them first.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// Adds a listener that drops the clicked object; an action that needs to know which control was
// hit must capture its index. A control missing from the template is skipped.
void OnClick(const engine::Ref<engine::GameObject>& control, std::function<void()> action) {
    if (engine::GameObject* found = control.Get())
        engine::UIEventListener::Get(*found)->onClick.Add([action = std::move(action)](engine::GameObject&) { action(); });
}

// Splits at whitespace, and runs of it yield no empty words: "  fire  ball " gives "fire" and
// "ball", and blank text gives an empty list.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

} // namespace

// The table is built on the first call and shared by all later ones. Just pvSkillPage and
// skillHandler are listed without the optional mark; the rest may be absent, which is why the
// methods test each reference before use.
const engine::TemplateParts<PanelSkill>& PanelSkill::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts = engine::TemplateParts<PanelSkill>()
                                  .Object("thisPanel", &PanelSkill::thisPanel, optional)
                                  .Object("BtnGroup", &PanelSkill::BtnGroup, optional)
                                  .Object("btnBack", &PanelSkill::btnBack, optional)
                                  .Component("pvSkillPage", &PanelSkill::pvSkillPage)
                                  .Components("skillHandler", &PanelSkill::skillHandler)
                                  .Components("btnSearch", &PanelSkill::btnSearch, optional)
                                  .Object("PopSearch", &PanelSkill::PopSearch, optional)
                                  .Object("BtnClosePopSearch", &PanelSkill::BtnClosePopSearch, optional)
                                  .Object("BtnOpenPopSearch", &PanelSkill::BtnOpenPopSearch, optional)
                                  .Component("btnSearchInput", &PanelSkill::btnSearchInput, optional)
                                  .Object("BtnBuy", &PanelSkill::BtnBuy, optional)
                                  .Component("TxtSkillDiamond", &PanelSkill::TxtSkillDiamond, optional)
                                  .Object("SkillInfo", &PanelSkill::SkillInfo, optional)
                                  .Object("BtnCloseSkillInfo", &PanelSkill::BtnCloseSkillInfo, optional)
                                  .Component("TxtSkillName", &PanelSkill::TxtSkillName, optional)
                                  .Component("TxtSkillInfo", &PanelSkill::TxtSkillInfo, optional)
                                  .Component("InfoIcon", &PanelSkill::InfoIcon, optional)
                                  .Component("TxtPageNumber", &PanelSkill::TxtPageNumber, optional)
                                  .Object("BtnNext", &PanelSkill::BtnNext, optional)
                                  .Object("BtnBefore", &PanelSkill::BtnBefore, optional);
    return parts;
}

std::vector<std::string> PanelSkill::MissingParts() const {
    return Parts().Missing(*this);
}

// Handlers are added to the click lists, not set, so a second run would make one click act twice;
// a filter button would then switch its filter on and off again at once. Each handler holds a Ref
// and resolves it when it fires, so a click that arrives after the screen is gone does nothing.
void PanelSkill::OnPanelStart() {
    engine::Ref<PanelSkill> self(this);
    auto bound = [self](void (PanelSkill::*handler)()) {
        return [self, handler] {
            if (PanelSkill* screen = self.Get()) (screen->*handler)();
        };
    };
    OnClick(btnBack, bound(&PanelSkill::OnBack));
    OnClick(BtnOpenPopSearch, [self] {
        if (PanelSkill* screen = self.Get()) Show(screen->PopSearch, true);
    });
    OnClick(BtnClosePopSearch, [self] {
        if (PanelSkill* screen = self.Get()) Show(screen->PopSearch, false);
    });
    OnClick(BtnNext, [self] {
        if (PanelSkill* screen = self.Get(); screen && screen->pvSkillPage) screen->pvSkillPage->GoNextPage();
    });
    OnClick(BtnBefore, [self] {
        if (PanelSkill* screen = self.Get(); screen && screen->pvSkillPage) screen->pvSkillPage->GoPrevPage();
    });
    OnClick(BtnCloseSkillInfo, [self] {
        if (PanelSkill* screen = self.Get()) Show(screen->SkillInfo, false);
    });
    // The button's position in btnSearch is captured by value and is the argument that selects the
    // filter, so the order of the buttons in the template matters.
    for (std::size_t i = 0; i < btnSearch.size(); ++i) {
        if (engine::UIButton* button = btnSearch[i].Get())
            OnClick(engine::Ref<engine::GameObject>(&button->GetGameObject()), [self, i] {
                if (PanelSkill* screen = self.Get()) screen->OnClickSearch(static_cast<int>(i));
            });
    }
    // The captured index is that of the slot, not of a skill. The slots are refilled on each page
    // change, so these bindings stay valid for every page.
    for (std::size_t i = 0; i < skillHandler.size(); ++i) {
        if (SkillListHandler* item = skillHandler[i].Get())
            OnClick(engine::Ref<engine::GameObject>(&item->GetGameObject()), [self, i] {
                if (PanelSkill* screen = self.Get()) screen->OnClickSkill(static_cast<int>(i));
            });
    }
    if (UIPageView* pages = pvSkillPage.Get())
        pages->onPageChanged = [self](int page) {
            if (PanelSkill* screen = self.Get()) screen->OnSkillPageChanged(page);
        };
    if (engine::UIInput* input = btnSearchInput.Get())
        input->onChange.Add([self](const std::string&) {
            if (PanelSkill* screen = self.Get()) {
                // A new search text gives a new list, so the old page number means nothing in it;
                // -1 makes the next rebuild start at the first page.
                screen->_currMaxPage = -1;
                screen->MarkUIDirty();
            }
        });
}

void PanelSkill::OnPanelEnable() {
    PanelFrame::bannerTopActive(true);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    PanelIn(thisPanel.Get(), curvePanelIn, BtnGroup.Get(), false);
    // Mask and page marker are reset before the screen is marked dirty because the rebuild reads
    // both: it then lists owned and not owned skills alike, from page 0.
    _searchMask = eSkillSearchFlag::NONE;
    _currMaxPage = -1;
    Show(BtnBuy, false);
    Show(SkillInfo, false);
    MarkUIDirty();
}

// Without an input field the word list is empty, just as with a blank field. The entries are
// copies, so the State shown in a slot is the one from the last rebuild; a change in the manager
// appears after the next one.
void PanelSkill::OnPanelDirty() {
    const engine::UIInput* input = btnSearchInput.Get();
    const std::vector<std::string> words = Words(input ? input->Value() : std::string());
    _currList.clear();
    for (const SingleSkill& skill : ManagerSkill::Instance().GetList()) {
        if (_searchMask == eSkillSearchFlag::HOLD && !skill.State) continue;
        if (_searchMask == eSkillSearchFlag::NOT_HOLD && skill.State) continue;
        if (!skill.IsMatch(words)) continue;
        _currList.push_back(skill);
    }
    const int perPage = static_cast<int>(skillHandler.size());
    // Kept before the field is overwritten: a negative value asks for page 0, while any other
    // means a plain refresh that leaves the player on the current page.
    const int previous = _currMaxPage;
    // Truncated towards zero: an empty list has the one page 0.
    _currMaxPage = perPage > 0 ? (static_cast<int>(_currList.size()) - 1) / perPage : 0;
    if (UIPageView* pages = pvSkillPage.Get()) pages->SetPage(_currMaxPage, previous < 0 ? 0 : pages->Page());
}

// A click on the active filter turns it off, and a click on the other one replaces it, so at most
// one is on. From HOLD, index 0 leads to NONE and index 1 to NOT_HOLD. Any other index changes
// nothing.
void PanelSkill::OnClickSearch(int index) {
    eSkillSearchFlag clicked;
    if (index == 0) clicked = eSkillSearchFlag::HOLD;
    else if (index == 1) clicked = eSkillSearchFlag::NOT_HOLD;
    else return;
    _searchMask = _searchMask == clicked ? eSkillSearchFlag::NONE : clicked;
    for (std::size_t i = 0; i < btnSearch.size(); ++i) {
        engine::UIButton* button = btnSearch[i].Get();
        if (!button) continue;
        // The second test covers switching off: the clicked button matches the index, but the mask
        // is NONE by then, so it turns white like the others.
        const bool on = static_cast<int>(i) == index && _searchMask == clicked;
        button->defaultColor = on ? button->hoverColor : engine::Color::White();
        button->SetState(button->GetState());
    }
    _currMaxPage = -1;
    MarkUIDirty();
}

// Pages count from 0 and _currMaxPage is the last index, not a count, so page 0 with a last index
// of 2 reads "1/3" and offers only the next button.
void PanelSkill::OnSkillPageChanged(int page) {
    Show(BtnNext, page < _currMaxPage);
    Show(BtnBefore, page > 0);
    if (engine::UILabel* number = TxtPageNumber.Get())
        number->SetText(std::to_string(page + 1) + "/" + std::to_string(_currMaxPage + 1));
    const std::size_t perPage = skillHandler.size();
    for (std::size_t k = 0; k < perPage; ++k) {
        SkillListHandler* item = skillHandler[k].Get();
        if (!item) continue;
        // With 8 slots, page 2 and slot 3 give entry 19, the last of 20 skills; slots 4 to 7 lie
        // past the end and are hidden. A negative page would wrap to a huge number in this cast,
        // hence the separate test for it below.
        const std::size_t entry = static_cast<std::size_t>(page) * perPage + k;
        const bool shown = page >= 0 && entry < _currList.size();
        item->GetGameObject().SetActive(shown);
        if (shown) item->SetInfo(_currList[entry].SkillID, _currList[entry].State);
    }
}

// Takes the skill from what the slot currently holds, so it needs no page number. The id is looked
// up in the manager again, and a slot whose skill is not found there opens nothing.
void PanelSkill::OnClickSkill(int index) {
    if (index < 0 || index >= static_cast<int>(skillHandler.size())) return;
    const SkillListHandler* item = skillHandler[static_cast<std::size_t>(index)].Get();
    if (!item || !ManagerSkill::Instance().GetItem(item->GetSkillID())) return;
    const GameData& data = GameData::Instance();
    ShowSkillParam parm;
    parm.ID = item->GetSkillID();
    parm.originID = parm.ID;
    parm.title = data.GetSkillName(parm.ID);
    parm.content = data.GetSkillFormatDes(parm.ID, nullptr);
    parm.showType = SkillShowMode::Equip;
    PanelManager::Instance()->SetPanelActive(ShowSkillParam::PanelName, true, parm);
}

// An unknown skill or a negative price leaves the screen as it was; a price of 0 passes and is
// written as "0". The group is shown at once if it has no UIPanel to fade.
void PanelSkill::BuyInfo(int skillID) {
    const SkillGameData* row = GameData::Instance().GetSkillData(skillID);
    if (!row || row->Diamond < 0) return;
    if (engine::UILabel* price = TxtSkillDiamond.Get()) price->SetText(std::to_string(row->Diamond));
    Show(SkillInfo, false);
    Show(BtnBuy, true);
    Show(BtnGroup, true);
    engine::GameObject* group = BtnGroup.Get();
    engine::UIPanel* layer = group ? group->GetComponent<engine::UIPanel>() : nullptr;
    if (!layer) return;
    engine::Ref<engine::UIPanel> ref(layer);
    // The fade starts from the layer's present alpha, so a group already half visible goes on from
    // there instead of blinking. The tween can outlive the panel, so it holds a Ref and a guard
    // rather than the bare pointer.
    auto tween = engine::TweenManager::Default().To(layer->Alpha(), 1.0f, BuyGroupFadeSeconds, [ref](float alpha) {
        if (engine::UIPanel* target = ref.Get()) target->SetAlpha(alpha);
    });
    tween->SetGuard([ref] { return ref.IsAlive(); });
}

// Goes to "home" only when the scene reports that it could not go back to an earlier sub scene.
// Without a controller or current scene nothing happens.
void PanelSkill::OnBack() {
    SceneController* controller = SceneController::Instance();
    SceneBase* scene = controller ? controller->CurScene() : nullptr;
    if (scene && !scene->BackLastSubScene(false)) scene->SwitchSubScene("home", {}, false, true);
}

} // namespace game
