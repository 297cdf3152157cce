/*
 * Runs the shop panel: it shows the page named by the shared SubSceneShop::shopMode, fills that
 * page's list and offers the purchase buttons that fit the selected item. A menu tap, a search or
 * a tutorial step changes the shared state or the filter and marks the panel dirty; the redraw
 * then goes through OnPanelDirty, which restyles the page, rebuilds the rows and ends by selecting
 * an item. Selection updates the info text, the buttons and the row highlights together. The item
 * to select after a preview or a pack purchase travels through PanelShopStatics::selectItemID and
 * ManagerGashapon's lastBuyGashaID, both used up by the redraw. A routine started with the panel
 * keeps the time displays of the visible rows current.
 */
#include "ui/shop/PanelShop.h"

#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "engine/templates/TemplateParts.h"
#include "player/equip/ManagerHero.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "panels/ListRowBases.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/HeroEquipPram.h"
#include "ui/shop/GashaHandler.h"
#include "ui/shop/ShopItemHandler.h"
#include "ui/shop/SkillListShopHandler.h"

#include <algorithm>
#include <sstream>

namespace game {
namespace {

constexpr int ShopBackground = 3;
constexpr float RefreshSeconds = 0.1f;
// Zero-based, so the tenth row is the first one that makes the list scroll when the player returns
// from a preview.
constexpr int FirstRowToScroll = 9;
// The pack ID that tutorial step 2 selects, and that step 3 then buys through the current
// selection.
constexpr int TutorialGacha = 9;
// Sprite names are appended directly after the '#', as in DrawSearchButtons and showPop.
constexpr const char* SearchAtlas = "art/atlas/shop.json#";
const engine::Color MenuGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color MenuSpriteGrey{0.3f, 0.3f, 0.3f, 1.0f};

// The search flags that exclude one another. OnClickSearch clears this whole group before it puts
// back the one just switched on, so a new role flag has to be added here as well.
constexpr std::uint32_t RoleFlags = PanelShop::eTank | PanelShop::eAssassin | PanelShop::eMarksman | PanelShop::eMages;

// Accepts null, so optional template parts can be passed straight from Get() without a test at
// each call.
void Show(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

// Null while the controller is untouched or has no current scene, so callers have to test the
// result before they switch.
SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

// Null until the manager has been touched; MarkDirty and HideCashPanel then simply do nothing.
PanelManager* Panels() { return PanelManager::IsTouched() ? PanelManager::Instance() : nullptr; }

void MarkDirty(std::string_view name)
{
    if (PanelManager* panels = Panels()) panels->MarkPanelDirty(name);
}

// Looks for the cash panel before deactivating it, so it can be called at any time, also when that
// panel was never opened.
void HideCashPanel()
{
    PanelManager* panels = Panels();
    if (panels && panels->PanelIsExist(PanelShop::CashPanelName)) panels->SetPanelActive(PanelShop::CashPanelName, false);
}

// Splits at any run of white space, so "  red   fox " gives "red" and "fox". An empty or blank
// text gives an empty list and never an empty word.
std::vector<std::string> SearchWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Page values start one above the menu indices: the button at index 0 opens page 1. Code that goes
// from a page to a menu button or a shop group therefore subtracts 1.
int Page(PanelShop::eShopMode mode) { return static_cast<int>(mode); }

} // namespace

// Builds the table once, on the first call, and shares it between all instances. Parts marked
// optional may be absent from the template, which is why the methods test each reference before
// using it.
const engine::TemplateParts<PanelShop>& PanelShop::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts = engine::TemplateParts<PanelShop>()
                                  .Object("btnBack", &PanelShop::btnBack, optional)
                                  .Object("btnPopWindow", &PanelShop::btnPopWindow, optional)
                                  .Object("btnClosePopWindow", &PanelShop::btnClosePopWindow, optional)
                                  .Object("PopWindow", &PanelShop::PopWindow, optional)
                                  .Component("inputSearch", &PanelShop::inputSearch, optional)
                                  .Components("lbSearch", &PanelShop::lbSearch, optional)
                                  .Components("spSearchBtn", &PanelShop::spSearchBtn, optional)
                                  .Object("btnGoldbuy", &PanelShop::btnGoldbuy)
                                  .Object("btnDiamondbuy", &PanelShop::btnDiamondbuy)
                                  .Object("btnForFree", &PanelShop::btnForFree)
                                  .Component("lbItemInfo", &PanelShop::lbItemInfo)
                                  .Component("bgItemInfo", &PanelShop::bgItemInfo, optional)
                                  .Component("scvPackList", &PanelShop::scvPackList)
                                  .Component("scvSkillList", &PanelShop::scvSkillList)
                                  .Component("scvHeroList", &PanelShop::scvHeroList)
                                  .Component("scvSkinList", &PanelShop::scvSkinList)
                                  .Component("scvHotList", &PanelShop::scvHotList)
                                  .Components("btnMenu", &PanelShop::btnMenu)
                                  .Object("Spriteback", &PanelShop::Spriteback, optional)
                                  .Object("selectIndicator", &PanelShop::selectIndicator, optional)
                                  .Component("psIndicator", &PanelShop::psIndicator, optional)
                                  .Components("uiIndicator", &PanelShop::uiIndicator, optional)
                                  .Object("CardpackPage", &PanelShop::CardpackPage)
                                  .Object("SkillPage", &PanelShop::SkillPage, optional)
                                  .Object("HeroPage", &PanelShop::HeroPage, optional)
                                  .Object("SkinPage", &PanelShop::SkinPage, optional)
                                  .Object("PopularPage", &PanelShop::PopularPage, optional);
    return parts;
}

std::vector<std::string> PanelShop::MissingParts() const
{
    return Parts().Missing(*this);
}

// The page lives in SubSceneShop and not in the panel, so it can hold a value that is no shop
// page. Anything outside Cardpack to Cash is answered as Cardpack, which means this result alone
// can't tell a chosen Cardpack from an unset mode; SetShopType checks the raw value for that.
PanelShop::eShopMode PanelShop::CurrentPage()
{
    const int page = static_cast<int>(SubSceneShop::shopMode);
    return page >= Page(eShopMode::Cardpack) && page <= Page(eShopMode::Cash) ? static_cast<eShopMode>(page)
                                                                              : eShopMode::Cardpack;
}

// The Cash page has no list, and a list can be absent from the template, so callers must expect
// null.
QxScrollView* PanelShop::PageList(eShopMode page) const
{
    switch (page) {
    case eShopMode::Cardpack: return scvPackList.Get();
    case eShopMode::Skill: return scvSkillList.Get();
    case eShopMode::Hero: return scvHeroList.Get();
    case eShopMode::Skin: return scvSkinList.Get();
    case eShopMode::Popular: return scvHotList.Get();
    case eShopMode::Cash: return nullptr;
    }
    return nullptr;
}

void PanelShop::OnPanelAwake() { SetUIStringType(PanelUiDefine::PANEL_SHOP); }

// The positions of the two buy buttons have to be taken before the first selection, because
// UpdateCurSelectItem moves a lone button to the middle. Captured later, they could record that
// moved place and the pair would no longer return to its layout.
void PanelShop::OnPanelStart()
{
    InitEventListener();
    if (engine::GameObject* money = btnGoldbuy.Get()) _moneyBtnOriPos = money->GetTransform().Position();
    if (engine::GameObject* gold = btnDiamondbuy.Get()) _goldBtnOriPos = gold->GetTransform().Position();
    if (engine::UIInput* input = inputSearch.Get())
        input->onSubmit.Add([this](const std::string&) { OnInputSubmit(); });
    // The routine loops without end, so it is started here once and not on each enable, which
    // would stack up several refresh loops.
    GetWorker() + RoutinePtr(coPanelUpdate());
}

void PanelShop::InitEventListener()
{
    if (engine::GameObject* back = btnBack.Get()) UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
    if (engine::GameObject* pop = btnPopWindow.Get())
        UIEvent(*pop)->onPress = [this](engine::GameObject&, bool pressed) {
            // Reacts to the press only. The release arrives through the same callback, and
            // handling it too would flip the window straight back.
            if (pressed) showPop();
        };
    if (engine::GameObject* close = btnClosePopWindow.Get())
        UIEvent(*close)->onClick = [this](engine::GameObject&) { closePop(); };
    // The label and the sprite at the same index act as one search button: both pass that index on
    // to OnClickSearch, which looks it up in SearchFlags.
    const auto bindSearch = [this](engine::GameObject& object, int index) {
        UIEvent(object)->onPress = [this, index](engine::GameObject&, bool pressed) {
            if (pressed) OnClickSearch(index);
        };
    };
    for (std::size_t i = 0; i < lbSearch.size(); ++i)
        if (engine::UILabel* label = lbSearch[i].Get()) bindSearch(label->GetGameObject(), int(i));
    for (std::size_t i = 0; i < spSearchBtn.size(); ++i)
        if (engine::UISprite* sprite = spSearchBtn[i].Get()) bindSearch(sprite->GetGameObject(), int(i));
    // The page is computed at binding time and captured by value, so each button keeps its own:
    // index 0 opens page 1, index 3 opens page 4. The order of btnMenu in the template must
    // therefore follow the order of the page values.
    for (std::size_t i = 0; i < btnMenu.size(); ++i)
        if (MenuHandler* menu = btnMenu[i].Get())
            UIEvent(menu->GetGameObject())->onClick = [this, page = int(i) + 1](engine::GameObject&) {
                ChangeShopPage(static_cast<eShopMode>(page));
            };
    if (engine::GameObject* free = btnForFree.Get())
        UIEvent(*free)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnClickForFree()); };
    if (engine::GameObject* money = btnGoldbuy.Get())
        UIEvent(*money)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnClickUseMoneyBuy()); };
    if (engine::GameObject* gold = btnDiamondbuy.Get())
        UIEvent(*gold)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnClickUseGoldBuy()); };
    // Each pooled row of a list is bound once, when the pool is built.
    if (QxScrollView* list = scvSkillList.Get())
        list->Reposition([this](engine::Transform& row, int) {
            UIEvent(row.GetGameObject())->onClick = [this](engine::GameObject& tapped) { OnClickSkill(tapped); };
        });
    // These three lists share one handler because their rows all carry a ShopItemHandler. Pack and
    // skill rows have components of their own and so get separate handlers.
    for (QxScrollView* list : {scvHeroList.Get(), scvSkinList.Get(), scvHotList.Get()})
        if (list)
            list->Reposition([this](engine::Transform& row, int) {
                UIEvent(row.GetGameObject())->onClick = [this](engine::GameObject& tapped) { OnClickShopItem(tapped); };
            });
    if (QxScrollView* list = scvPackList.Get())
        list->Reposition([this](engine::Transform& row, int) {
            UIEvent(row.GetGameObject())->onClick = [this](engine::GameObject& tapped) { OnClickGasha(tapped); };
        });
}

// Sets up the frame around the shop and empties the search box, so an earlier search text doesn't
// filter the lists on the next visit. The slide-in of the menu is left out when the player comes
// from the hero status, a flag that OnBack clears again.
void PanelShop::OnPanelEnable()
{
    PanelFrame::bannerTopActive(true);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Shop);
    PanelFrame::displaybackGround = ShopBackground;
    if (engine::UIInput* input = inputSearch.Get(); input && !input->Value().empty()) input->SetValue("");
    if (!PanelHeroStatusStatics::isFromHeroStatus) ButtonIn();
}

void PanelShop::OnPanelDisable() { PanelFrame::displaybackGround = 0; }

// Asks for a redraw only when the activation brings a value; a plain activation leaves that to
// others.
void PanelShop::OnSetActive(bool active, const std::any& value)
{
    if (active && value.has_value()) MarkUIDirty();
}

// The order matters. The purchase buttons are hidden first, because only a selection at the end of
// UpdateShopItemList shows them again; with an empty list they stay hidden. UpdateUI comes before
// the list since it may drop the hero filter that the list is built with.
void PanelShop::OnPanelDirty()
{
    Show(btnGoldbuy.Get(), false);
    Show(btnDiamondbuy.Get(), false);
    Show(btnForFree.Get(), false);
    UpdateUI();
    UpdateShopItemList();
}

// Lights the button at index `lit` and resets all the others; nullopt resets every one. The loop
// runs to the longer of the two lists and checks each index separately, as labels and sprites may
// differ in number.
void PanelShop::DrawSearchButtons(std::optional<int> lit)
{
    for (std::size_t i = 0; i < std::max(lbSearch.size(), spSearchBtn.size()); ++i) {
        const bool on = lit && *lit == int(i);
        if (i < lbSearch.size())
            if (engine::UILabel* label = lbSearch[i].Get())
                if (auto* button = label->GetGameObject().GetComponent<engine::UIButton>()) {
                    button->defaultColor = on ? button->hoverColor : engine::Color::White();
                    button->SetState(button->GetState());
                }
        if (i < spSearchBtn.size())
            if (engine::UISprite* sprite = spSearchBtn[i].Get())
                sprite->SetSprite(std::string(SearchAtlas) + (on ? "switch-3" : "switch-1"));
    }
}

void PanelShop::UpdateUI()
{
    const eShopMode page = CurrentPage();
    const std::pair<engine::GameObject*, eShopMode> containers[] = {{CardpackPage.Get(), eShopMode::Cardpack},
                                                                    {SkillPage.Get(), eShopMode::Skill},
                                                                    {HeroPage.Get(), eShopMode::Hero},
                                                                    {SkinPage.Get(), eShopMode::Skin},
                                                                    {PopularPage.Get(), eShopMode::Popular}};
    // Cash matches none of these containers, so on that page all five are hidden.
    for (const auto& [container, mode] : containers) Show(container, mode == page);
    // Only the hero and skin pages use the search. Moving between those two keeps the chosen
    // filter, while a visit to any other page clears it and unlights the buttons.
    const bool filtered = page == eShopMode::Hero || page == eShopMode::Skin;
    if (!filtered) {
        _searchHeroMask = None;
        DrawSearchButtons(std::nullopt);
    }
    if (page == eShopMode::Cash) {
        Show(btnGoldbuy.Get(), false);
        Show(btnDiamondbuy.Get(), false);
        Show(btnForFree.Get(), false);
    }
    Show(PopWindow.Get(), filtered);
    // Done before the badges are counted below, so the counts are read after the open page has
    // been marked as viewed.
    SetNewProductsViewedList(Page(page) - 1);
    for (std::size_t i = 0; i < btnMenu.size(); ++i) {
        MenuHandler* menu = btnMenu[i].Get();
        if (!menu) continue;
        const bool current = int(i) == Page(page) - 1;
        menu->setTextColor(current ? engine::Color::White() : MenuGrey);
        if (engine::GameObject* sprite = menu->Sprite.Get())
            PanelBase::SetColor(sprite, current ? engine::Color::White() : MenuSpriteGrey);
        engine::ObjectTweens::Scale(menu->GetTransform(), glm::vec3(current ? 1.1f : 1.0f), 0.15f);
        // Packs are counted by the gashapon manager and the other entries by the shop manager,
        // hence the special case for index 0.
        const int count = i == 0 ? ManagerGashapon::Instance().GetNewGashsCount() : GetNewItemsCount(int(i));
        menu->setNoticeText(std::to_string(count));
        // The badge (the label with its dot) shows only a count.
        if (engine::UILabel* badge = menu->lbShopNotice.Get()) badge->GetGameObject().SetActive(count >= 1);
    }
    // The marker moves by the vertical distance between the first two buttons. With the spacing of
    // -80 that ButtonIn lays out, page value 3 puts it at (3 - 1) * -80 = -160. Only y is used,
    // since x is still changing while the buttons slide in. With fewer than three buttons the step
    // stays zero and the marker rests at the top.
    glm::vec3 step(0.0f);
    if (btnMenu.size() > 2 && btnMenu[0] && btnMenu[1])
        step = btnMenu[1]->GetTransform().LocalPosition() - btnMenu[0]->GetTransform().LocalPosition();
    SetIndicator({0.0f, float(Page(page) - 1) * step.y, 0.0f});
    SaveNewProductsViewedList(page);
}

// Collects the IDs of the page's items in _rowIDs, lets the list fill its rows from them by index,
// and finally selects one item. The rows look items up by ID while they are filled, so _rowIDs has
// to be complete before SetContent is called.
void PanelShop::UpdateShopItemList()
{
    const eShopMode page = CurrentPage();
    int firstID = 0;
    const std::vector<std::string> words = SearchWords(inputSearch ? inputSearch->Value() : std::string());
    if (engine::UILabel* info = lbItemInfo.Get()) info->SetText("");
    if (engine::UISprite* background = bgItemInfo.Get())
        background->SetColor(page == eShopMode::Popular ? SHOP_COLOR_POPULAR
                             : page == eShopMode::Cash  ? SHOP_COLOR_CASH
                                                        : SHOP_COLOR_DEFAULT);
    ManagerShop& shop = ManagerShop::Instance();
    _rowIDs.clear();
    QxScrollView* list = PageList(page);
    switch (page) {
    case eShopMode::Cardpack: {
        for (const auto& gacha : ManagerGashapon::Instance().GetListByGroup(SingleShopItemInfo::SHOP_TYPE_PACK))
            if (gacha) _rowIDs.push_back(gacha->nID);
        if (list)
            list->SetContent(int(_rowIDs.size()), [this, &firstID](engine::Transform& item, int index) {
                // The list chooses the index, so it is checked against _rowIDs before use; a row
                // without an entry is left as it is.
                if (index < 0 || index >= int(_rowIDs.size())) return;
                if (auto* row = item.GetGameObject().GetComponent<GashaHandler>()) {
                    row->SetGashaItem(_rowIDs[std::size_t(index)]);
                    if (firstID == 0) firstID = row->nID();
                }
            });
        break;
    }
    case eShopMode::Skill: {
        for (SingleShopItemInfo* item : shop.GetLatestItemListByGroup(SingleShopItemInfo::SHOP_TYPE_SKILL, nullptr, None))
            if (item) _rowIDs.push_back(item->nID);
        if (list)
            list->SetContent(int(_rowIDs.size()), [this, &firstID, &shop](engine::Transform& item, int index) {
                if (index < 0 || index >= int(_rowIDs.size())) return;
                auto* row = item.GetGameObject().GetComponent<SkillListShopHandler>();
                const SingleShopItemInfo* info = shop.GetItem(_rowIDs[std::size_t(index)]);
                if (!row || !info) return;
                // A skill row displays a skill, while selection and purchase work with the ID of
                // the shop item that sells it. Both are needed here: the skill ID for the row's
                // content, and the item found through GetItemBySkill for its highlight and
                // ribbons.
                const int skillID = info->FindProductID();
                row->SetPrice(info->nMoneyPrice(), info->nGoldPrice());
                row->SetInfo(skillID, info->bIsOpen);
                UIEvent(item.GetGameObject())->parameter = skillID;
                const SingleShopItemInfo* sold = shop.GetItemBySkill(skillID);
                if (!sold) return;
                // The first row that gets this far becomes the current choice at once, so that the
                // highlight test on the next line already holds for it.
                if (firstID == 0) _curChoiceShopItemID = firstID = sold->nID;
                row->IsSelect(sold->nID == _curChoiceShopItemID);
                row->SetRibbons(*sold);
            });
        break;
    }
    case eShopMode::Hero:
    case eShopMode::Skin:
    case eShopMode::Popular: {
        const int group = page == eShopMode::Hero   ? SingleShopItemInfo::SHOP_TYPE_HERO
                          : page == eShopMode::Skin ? SingleShopItemInfo::SHOP_TYPE_SKIN
                                                    : SingleShopItemInfo::SHOP_TYPE_HOT;
        // The popular page ignores the search: it passes no words and an empty hero mask.
        const bool filtered = page != eShopMode::Popular;
        for (SingleShopItemInfo* item :
             shop.GetLatestItemListByGroup(group, filtered ? &words : nullptr, filtered ? _searchHeroMask : None))
            if (item) _rowIDs.push_back(item->nID);
        if (list)
            list->SetContent(int(_rowIDs.size()), [this, &firstID, &shop, page](engine::Transform& item, int index) {
                if (index < 0 || index >= int(_rowIDs.size())) return;
                auto* row = item.GetGameObject().GetComponent<ShopItemHandler>();
                if (!row) return;
                row->SetShopItem(shop.GetItem(_rowIDs[std::size_t(index)]), false);
                if (firstID == 0) firstID = row->nID();
                if (page == eShopMode::Skin) row->IsSelect(row->nID() == _curChoiceShopItemID);
            });
        // Back from a preview: the remembered row far down the list comes
        // into view (its share of the rows, never past the list's ends).
        if (list && filtered && PanelShopStatics::selectItemID != -1 && _selectIndex >= FirstRowToScroll &&
            !_rowIDs.empty())
            list->SetDragAmount(0.0f, std::clamp(float(_selectIndex + 1) / float(_rowIDs.size()), 0.0f, 1.0f), false);
        break;
    }
    case eShopMode::Cash:
        // Cash has no rows to return to, so a remembered item is dropped here and can't be
        // selected on a page opened later.
        PanelShopStatics::selectItemID = -1;
        break;
    }
    // Skill, hero, skin and popular pages explain an empty list; the pack and cash pages leave the
    // text blank.
    if (_rowIDs.empty())
        if (engine::UILabel* info = lbItemInfo.Get()) {
            if (page == eShopMode::Skill) info->SetText(GetUIString(EmptySkillString));
            if (page == eShopMode::Hero || page == eShopMode::Skin) info->SetText(GetUIString(EmptyHeroString));
            if (page == eShopMode::Popular) info->SetText(GetUIString(EmptyPopularString));
        }
    // Chooses the selection by priority: the pack just bought, then the item remembered from a
    // preview or the tutorial, then the first row. The first two are reset once used, so a later
    // redraw doesn't jump back to them. If a bought pack wins, the remembered item stays for the
    // next redraw.
    ManagerGashapon& gashapon = ManagerGashapon::Instance();
    if (gashapon.lastBuyGashaID >= 1) {
        SetSelectItem(gashapon.lastBuyGashaID);
        gashapon.lastBuyGashaID = 0;
    } else if (PanelShopStatics::selectItemID != -1) {
        SetSelectItem(PanelShopStatics::selectItemID);
        PanelShopStatics::selectItemID = -1;
    } else if (firstID > 0) {
        SetSelectItem(firstID);
    }
}

// Brings the info area, the stored choice and the row highlights into line for one item. It works
// on the current page's list, so the page has to be set before the call; on Cash, which has no
// list, only the info area and the stored IDs change.
void PanelShop::SetSelectItem(int itemID)
{
    UpdateCurSelectItem(itemID);
    _curChoiceShopItemID = itemID;
    const eShopMode page = CurrentPage();
    if (QxScrollView* list = PageList(page))
        list->UpdateContent([this, itemID, page](engine::Transform& item, int index) {
            engine::GameObject& object = item.GetGameObject();
            // The row's component tells which kind of ID it holds. Pack and shop rows compare
            // their own ID, whereas a skill row knows only its skill and has to find the item that
            // sells it first.
            if (auto* row = object.GetComponent<GashaHandler>()) {
                row->IsSelect(row->nID() == itemID);
            } else if (auto* row = object.GetComponent<ShopItemHandler>()) {
                row->IsSelect(row->nID() == itemID);
                // The index is kept for the two pages that scroll back to the selected row after a
                // preview.
                if ((page == eShopMode::Hero || page == eShopMode::Skin) && row->nID() == itemID) _selectIndex = index;
            } else if (auto* row = object.GetComponent<SkillListShopHandler>()) {
                if (const SingleShopItemInfo* sold = ManagerShop::Instance().GetItemBySkill(row->GetSkillID()))
                    row->IsSelect(sold->nID == itemID);
            }
        });
    // This copy is what OnClickShopItem stores in PanelShopStatics when a preview opens, so that
    // the same item is selected on return.
    _selectItemID = itemID;
}

// The current page decides which manager the ID belongs to: on Cardpack it is a pack, elsewhere a
// shop item. An ID must therefore not be carried from one page to another. An unknown ID gives
// nullopt.
std::optional<PanelShop::ItemInfo> PanelShop::GetItemSingleInfo(int itemID) const
{
    ItemInfo info;
    if (CurrentPage() == eShopMode::Cardpack) {
        const auto gacha = ManagerGashapon::Instance().GetItem(itemID);
        if (!gacha) return std::nullopt;
        // Filled by position, so the order must match the fields of ItemInfo. The shop item below
        // uses the same order: name, comment, description, money price, gold price, text item, no
        // sale.
        info = {gacha->szName,        gacha->szComment,         gacha->szDescription,   gacha->nMoneyPrice(),
                gacha->nGoldPrice(),  gacha->bIsShowTextItem(), gacha->bIsNoSale()};
        return info;
    }
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItem(itemID);
    if (!item) return std::nullopt;
    info = {item->szProductName(), item->szComment,         item->szDescription, item->nMoneyPrice(),
            item->nGoldPrice(),    item->bIsShowTextItem(), item->bIsNoSale()};
    return info;
}

// Decides which purchase buttons appear. An item not for sale shows none, a text item only
// btnForFree with the description as its caption, and any other item one button for each price
// that isn't negative. A price of 0 still counts as a price: money 0 with gold -1 shows the money
// button alone.
void PanelShop::UpdateCurSelectItem(int itemID)
{
    const ItemInfo info = GetItemSingleInfo(itemID).value_or(ItemInfo{});
    if (engine::UILabel* label = lbItemInfo.Get()) label->SetText(info.comment);
    const bool free = info.textItem && !info.noSale;
    const bool money = info.moneyPrice >= 0 && !info.textItem && !info.noSale;
    const bool gold = info.goldPrice >= 0 && !info.textItem && !info.noSale;
    Show(btnForFree.Get(), free);
    Show(btnGoldbuy.Get(), money);
    Show(btnDiamondbuy.Get(), gold);
    PanelBase::SetButtonText(btnForFree.Get(), info.description);
    PanelBase::SetButtonText(btnGoldbuy.Get(),
                             GetUIString(PriceCaptionString, "[FFFF93]" + std::to_string(info.moneyPrice) + "[-]"));
    PanelBase::SetButtonText(btnDiamondbuy.Get(),
                             GetUIString(PriceCaptionString, "[FF79BC]" + std::to_string(info.goldPrice) + "[-]"));
    engine::GameObject* moneyButton = btnGoldbuy.Get();
    engine::GameObject* goldButton = btnDiamondbuy.Get();
    // Two buttons take their original places, and a single one stands midway between them: with
    // originals at x = -2 and x = 4 it goes to x = 1. The pair has to be set back explicitly
    // because an earlier item may have moved one of them.
    if (money && gold) {
        if (moneyButton) moneyButton->GetTransform().SetPosition(_moneyBtnOriPos);
        if (goldButton) goldButton->GetTransform().SetPosition(_goldBtnOriPos);
    } else if (money || gold) {
        engine::GameObject* single = money ? moneyButton : goldButton;
        if (single) single->GetTransform().SetPosition((_moneyBtnOriPos + _goldBtnOriPos) * 0.5f);
    }
}

// Tapping the menu entry of the open page does nothing, so its list isn't rebuilt and the
// selection stays.
void PanelShop::ChangeShopPage(eShopMode page)
{
    if (page == CurrentPage()) return;
    SetShopType(page);
    MarkUIDirty();
}

void PanelShop::SetShopType(eShopMode mode)
{
    // CurrentPage also answers Cardpack while no mode is set. Without the second test, a first
    // request for Cardpack would return here and the shared mode would stay None.
    if (mode == CurrentPage() && SubSceneShop::shopMode != SubSceneShop::eShopMode::None) return;
    SubSceneShop::SetShopShowType(static_cast<SubSceneShop::eShopMode>(Page(mode)));
    // Cash goes through a sub scene switch that carries the page as its value; every other page
    // only needs the cash panel out of the way.
    if (mode == eShopMode::Cash)
        SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_SHOP), PanelShopStatics::PageValue{Page(eShopMode::Cash)},
                       true);
    else
        HideCashPanel();
}

void PanelShop::SwitchSubScene(const std::string& name, std::any value, bool remember)
{
    if (SceneBase* scene = CurrentScene())
        scene->SwitchSubScene(name, std::move(value), false, remember);
    else
        Log::Warn("Panel_shop: no scene to switch to \"{0}\"", name);
}

void PanelShop::showPop()
{
    _isShowPop = !_isShowPop;
    Show(PopWindow.Get(), _isShowPop);
    if (engine::GameObject* magnifier = btnPopWindow.Get())
        if (auto* sprite = magnifier->GetComponent<engine::UISprite>())
            sprite->SetSprite(std::string(SearchAtlas) + (_isShowPop ? "magnifier -3" : "magnifier -1"));
    if (engine::GameObject* window = PopWindow.Get()) engine::ObjectTweens::Alpha(*window, _isShowPop ? 1.0f : 0.0f, 0.3f);
}

void PanelShop::closePop() { Show(PopWindow.Get(), false); }

void PanelShop::OnInputSubmit() { MarkUIDirty(); }

// Toggles one search flag and rebuilds the list with the new mask. An index with no entry in
// SearchFlags is ignored.
void PanelShop::OnClickSearch(int index)
{
    if (index < 0 || index >= int(SearchFlags.size())) return;
    const std::uint32_t flag = SearchFlags[std::size_t(index)];
    // The XOR switches the flag on or off. For example, with eTank set, pressing eMages first
    // gives both; the role group is then cleared and eMages alone is put back. Pressing eMages
    // again switches it off, roleOn is false, and no role remains.
    _searchHeroMask ^= flag;
    // At most one role at a time; a damage type pressed clears the role.
    const bool roleOn = (flag & RoleFlags) != 0 && (_searchHeroMask & flag) != 0;
    _searchHeroMask &= ~RoleFlags;
    if (roleOn) _searchHeroMask |= flag;
    DrawSearchButtons((_searchHeroMask & flag) != 0 ? std::optional<int>(index) : std::nullopt);
    MarkUIDirty();
}

void PanelShop::OnClickGasha(engine::GameObject& row)
{
    if (auto* gacha = row.GetComponent<GashaHandler>()) SetSelectItem(gacha->nID());
}

// The first tap on a row selects it, and a tap on the row already selected opens the hero preview.
// Items without a hero, with an ID below 1, can be selected but have no preview.
void PanelShop::OnClickShopItem(engine::GameObject& object)
{
    auto* row = object.GetComponent<ShopItemHandler>();
    if (!row) return;
    if (row->nID() != _curChoiceShopItemID) {
        SetSelectItem(row->nID());
        return;
    }
    if (row->nHeroID() < 1) return;
    HeroEquipPram preview;
    preview.HeroID = row->nHeroID();
    // Stays -1 unless the item has a skin that ManagerHero knows; then it becomes the skin's index
    // within its hero, not its ID.
    preview.skinIndex = -1;
    if (row->nSkinID() >= 1)
        if (const SingleSkin* skin = ManagerHero::Instance().GetSkin(row->nSkinID())) preview.skinIndex = skin->IndexInHero();
    PanelShopStatics::isFromPanelShop = true;
    preview.heroEqMode = eheroEqMode::None;
    preview.entranceMode = eEntranceMode::Story;
    preview.skinMode = eSkinShowMode::ForceShow;
    // Remembered before leaving, so that the redraw on return selects this item again and, far
    // enough down the list, scrolls to it.
    PanelShopStatics::selectItemID = _selectItemID;
    PanelFrame::panelFrameMode(PanelFrame::eFrameMode::None);
    SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HERO_EQUIP), preview, true);
}

// Leaves the shop in one of three ways. A visit from the hero status goes home, without trying the
// previous sub scene; otherwise the scene tries to step back, and home is the fallback when it
// can't. The frame mode follows the same choice, so scene and frame have to be changed together.
void PanelShop::OnBack()
{
    Show(PopWindow.Get(), false);
    SceneBase* scene = CurrentScene();
    if (PanelHeroStatusStatics::isFromHeroStatus) {
        if (scene) scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
        PanelFrame::BackHomeMode();
        // Cleared on the way out, since OnPanelEnable reads it: left set, the next normal visit
        // would open without the menu's slide-in.
        PanelHeroStatusStatics::isFromHeroStatus = false;
        return;
    }
    if (scene && scene->BackLastSubScene(false)) {
        PanelFrame::BackPreviousMode();
        return;
    }
    if (scene) scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
    PanelFrame::BackHomeMode();
}

// Maps a zero-based menu index to its item group; anything outside 0 to 4 gives 0. The order has
// to match the menu buttons.
int PanelShop::GetShopTypeGroup(int index)
{
    constexpr int groups[] = {SingleShopItemInfo::SHOP_TYPE_PACK, SingleShopItemInfo::SHOP_TYPE_SKILL,
                              SingleShopItemInfo::SHOP_TYPE_HERO, SingleShopItemInfo::SHOP_TYPE_SKIN,
                              SingleShopItemInfo::SHOP_TYPE_HOT};
    return index >= 0 && index <= 4 ? groups[index] : 0;
}

int PanelShop::GetNewItemsCount(int index) { return ManagerShop::Instance().GetNewItemsCountByGroup(GetShopTypeGroup(index)); }

// Index 0 marks packs and 1 to 4 mark shop items as viewed. Any other index marks nothing, but the
// frame is redrawn in each case.
void PanelShop::SetNewProductsViewedList(int clickIndex)
{
    const int group = GetShopTypeGroup(clickIndex);
    if (clickIndex == 0) ManagerGashapon::Instance().SetGashaViewedInfo(group);
    else if (clickIndex >= 1 && clickIndex <= 4) ManagerShop::Instance().SetItemsViewedInfo(group);
    MarkDirty(PanelFrame::PanelName);
}

// Stores the viewed state under the page value and not under the group that
// SetNewProductsViewedList works with. Cash has no items to store.
void PanelShop::SaveNewProductsViewedList(eShopMode shopmode)
{
    if (shopmode == eShopMode::Cash) return;
    if (shopmode == eShopMode::Cardpack) ManagerGashapon::Instance().SaveGashaViewedInfo(Page(eShopMode::Cardpack));
    else ManagerShop::Instance().SaveItemsViewedInfo(Page(shopmode));
}

// Called ten times a second by coPanelUpdate, so it leaves early on the pages whose rows have no
// time to update and skips pooled rows that are inactive.
void PanelShop::UpdateItemTime()
{
    const eShopMode page = CurrentPage();
    if (page == eShopMode::Skill || page == eShopMode::Cash) return;
    QxScrollView* list = PageList(page);
    if (!list) return;
    // The pooled rows only, never the whole catalogue.
    for (int i = 0; i < list->GetActualTransformCount(); ++i) {
        engine::Transform* item = list->GetActualTransform(i);
        if (!item || !item->GetGameObject().ActiveSelf()) continue;
        if (auto* row = item->GetGameObject().GetComponent<ShopItemHandler>()) row->UpdateShopItemTime();
        else if (auto* gacha = item->GetGameObject().GetComponent<GashaHandler>()) gacha->UpdateItemTime();
    }
}

// Refreshes first and waits afterwards, so the times are brought up to date as soon as the routine
// starts.
Task PanelShop::coPanelUpdate()
{
    while (true) {
        UpdateItemTime();
        co_yield std::make_shared<QxWaitForSeconds>(RefreshSeconds);
    }
}

// Plays the menu's entrance: each button starts 190 units to the right and slides to x = 0, a
// little later than the one above it. Button 3 waits 0.2 + 0.05 * 3 = 0.35 seconds and arrives
// after 0.6. The first button is styled as the current one here, and UpdateUI restyles them all
// for the real page.
void PanelShop::ButtonIn()
{
    for (std::size_t i = 0; i < btnMenu.size(); ++i) {
        MenuHandler* menu = btnMenu[i].Get();
        if (!menu) continue;
        engine::Transform& transform = menu->GetTransform();
        menu->setTextColor(i == 0 ? engine::Color::White() : MenuGrey);
        engine::ObjectTweens::Scale(transform, glm::vec3(i == 0 ? 1.1f : 1.0f), 0.15f);
        // The height is set directly and the tween moves only x, so UpdateUI can measure the
        // spacing of the buttons even while they slide.
        transform.SetLocalPosition({190.0f, -80.0f * float(i), 0.0f});
        engine::ObjectTweens::LocalMove(transform, {0.0f, -80.0f * float(i), 0.0f}, 0.25f)
            ->SetEase(engine::TweenEase(engine::Ease::OutCubic))
            .SetDelay(0.2f + 0.05f * float(i));
    }
    if (engine::GameObject* back = Spriteback.Get()) {
        // Starts flat and grows to its full height, which makes the backing unfold vertically.
        back->GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
        engine::ObjectTweens::Scale(back->GetTransform(), {1.0f, 1.6f, 1.0f}, 0.5f)
            ->SetEase(engine::TweenEase(engine::Ease::OutSine));
    }
    if (!btnMenu.empty() && btnMenu[0]) btnMenu[0]->GetTransform().SetLocalScale(glm::vec3(1.1f));
    if (engine::GameObject* marker = selectIndicator.Get()) {
        marker->GetTransform().SetLocalPosition({284.0f, 0.0f, 0.0f});
        engine::ObjectTweens::LocalMove(marker->GetTransform(), glm::vec3(0.0f), 0.25f)
            ->SetEase(engine::TweenEase(engine::Ease::OutCubic))
            .SetDelay(0.2f);
    }
}

void PanelShop::SetIndicator(const glm::vec3& pos)
{
    engine::GameObject* marker = selectIndicator.Get();
    if (!marker) return;
    // Ends a move still under way, such as the delayed one from ButtonIn. Left running, it would
    // pull the marker back to the top after the new move.
    engine::TweenManager::Default().KillTarget(&marker->GetTransform());
    engine::ObjectTweens::LocalMove(marker->GetTransform(), pos, 0.25f)->SetEase(engine::TweenEase(engine::Ease::OutCubic));
}

void PanelShop::ClearIndicator() { Show(selectIndicator.Get(), false); }

// Fades the marker's particles and widgets together: 0 is invisible and 1 is full. The particles
// take `val` in all four channels, so 0.5 gives half-bright colour at half alpha, while the
// widgets change only their alpha.
void PanelShop::FadeSelectIndicator(float val)
{
    if (engine::ParticleSystem* particles = psIndicator.Get()) {
        // The blend of clear and white at `val`.
        const engine::Color colour{val, val, val, val};
        particles->Simulation().Settings().startColorA = colour;
        particles->Simulation().Settings().startColorB = colour;
    }
    for (const auto& widget : uiIndicator)
        if (engine::UIWidget* w = widget.Get()) w->SetAlpha(val);
}

// Runs one tutorial step, chosen by the first number; an empty list or an unknown number does
// nothing. Step 3 buys whatever is selected at that moment, so it relies on step 2 having chosen
// the pack.
void PanelShop::onPanelTutorial(const std::vector<int>& parm)
{
    if (parm.empty()) return;
    switch (parm[0]) {
    case 1:
        SetShopType(eShopMode::Cardpack);
        // Needed in addition to SetShopType, which returns early when Cardpack is already the page
        // and then wouldn't hide the cash panel.
        HideCashPanel();
        MarkUIDirty();
        break;
    case 2:
        // Kept for the redraw, which would otherwise select the first pack
        // again before the tutorial's purchase.
        PanelShopStatics::selectItemID = TutorialGacha;
        // Selects at once, so that the choice is already in place if the purchase step comes
        // before the redraw.
        SetSelectItem(TutorialGacha);
        MarkUIDirty();
        break;
    case 3:
        // The tutorial's purchase: money, no check, no question.
        GetWorker() + RoutinePtr(
            ManagerGashapon::Instance().coBuyItem(_curChoiceShopItemID, 7, GachaResultRoute(_curChoiceShopItemID)));
        break;
    default:
        break;
    }
}

} // namespace game
