/*
 * Fills and drives one rune item: its picture, texts, count, tint and click. SetRuneID resets the
 * parts through Clear, stores the id, count and show type, and then fills from two sources: the
 * design row gives the picture and tint, the ManagerRune record gives the name, description and
 * rarity. Later calls such as SetNameShow and OnClick work from those stored values, so SetRuneID
 * has to come before them. A part whose reference is empty is skipped, which lets different
 * templates carry different subsets of the widgets.
 */
#include "ui/items/RuneListHandler.h"

#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/RunesDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerRune.h"
#include "scenes/VyrGlobal.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIDragDropItems.h"
#include "ui/items/ShowWeaponPram.h"

#include <cstdlib>

namespace game {

namespace {
// Goes through the part's own game object, so it suits widgets; runeFlow refers to a game object
// directly and is switched separately.
template <class T>
void Activate(const engine::Ref<T>& part, bool active) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(active);
}
void Text(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}
} // namespace

// The name box depends on the language: 155 by 25 for English, 170 by 50 for the others.
void RuneListHandler::Awake() {
    if (engine::UISprite* picture = runeSprite.Get()) picture->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (engine::UILabel* name = runeLabelName1.Get()) {
        if (VyrGlobal::Instance().languageMode() == VyrGlobal::eLanguageMode::ENG)
            name->SetDimensions(155, 25);
        else
            name->SetDimensions(170, 50);
    }
}

// Leaves the name, description, count and needed-level labels inactive. SetRuneID turns only the
// name back on, so a screen that wants the count or description calls SetCountShow or
// SetDescriptionShow after it.
void RuneListHandler::Clear() {
    Text(runeLabelID, "");
    Text(runeLabelName1, "");
    Text(runeLabelName2, "");
    Text(runeLabelCount, "");
    if (engine::UISprite* picture = runeSprite.Get()) picture->SetSprite(nullptr, {}, {});
    Activate(runeLabelName1, false);
    Activate(runeLabelName2, false);
    Activate(runeLabelCount, false);
    Activate(lbNeedLv, false);
}

void RuneListHandler::SetRuneID(int id, int count, EnumRuneDisplayMode mode, eShowType type) {
    Clear();
    _showType = type;
    _runeID = id;
    _runeCount = count;
    // The row and the record are looked up independently, so an id can have a picture without a
    // name. The manager is asked only for ids above 0.
    const RunesGameData* row = GameData::Instance().GetRunesData(id);
    const SingleRune* record = id > 0 ? ManagerRune::Instance().GetItem(id) : nullptr;
    _rarity = 0;
    Activate(runeShadow, false);
    if (row) {
        Text(runeLabelID, std::to_string(id));
        engine::Color colour = engine::Color::White();
        if (mode == EnumRuneDisplayMode::Normal) {
            Activate(runeShadow, true);
            if (engine::UISprite* picture = runeSprite.Get())
                PanelBase::SetUIIcon(picture, IconDefineGameData::ICON_DEF_RUNE, row->Shape);
            // Only a count of exactly 0 darkens the card: abs(0) is below 1, while -1 gives 1 and
            // stays white.
            colour = std::abs(_runeCount) < 1 ? darkCard : engine::Color::White();
        } else {
            // The sign of the icon number selects the picture variant: Shape 12 is requested as 12
            // in Normal mode and as -12 in the other modes. Those modes also ignore the count when
            // choosing the tint.
            if (engine::UISprite* picture = runeSprite.Get())
                PanelBase::SetUIIcon(picture, IconDefineGameData::ICON_DEF_RUNE, -row->Shape);
            colour = mode == EnumRuneDisplayMode::Enabled ? EnabledTint : DisabledTint;
        }
        SetColor(colour);
    }
    if (record) {
        Activate(runeLabelName1, true);
        Text(runeLabelName1, record->Name());
        if (engine::UILabel* description = runeLabelName2.Get()) {
            description->SetText(record->Description());
            description->SetFontSize(34);
        }
        // The description is filled here but stays hidden until SetDescriptionShow(true).
        Activate(runeLabelName2, false);
        if (engine::GameObject* flow = runeFlow.Get()) flow->SetActive(record->Rarity() == 4);
        _rarity = record->Rarity();
    }
    // A negative count is turned away by SetRuneCount, so the label keeps the empty text from
    // Clear, while RuneCount() still reports the negative value stored above.
    SetRuneCount(_runeCount);
    Activate(runeSprite, row != nullptr);
}

// Negative counts change nothing. A count of 0 is written as "0" and stops the item from being
// dragged; 1 or more allows it. The tint is not touched, since SetRuneID chooses it.
void RuneListHandler::SetRuneCount(int count) {
    if (count < 0) return;
    _runeCount = count;
    Text(runeLabelCount, std::to_string(count));
    if (auto* drag = GetGameObject().GetComponent<UIDragDropRune>()) drag->interactable = count > 0;
}

// Changes visibility only, so the label shows whichever text, full name or short title, was
// written last.
void RuneListHandler::SetNameShow(bool state) { Activate(runeLabelName1, state); }

void RuneListHandler::SetNameShow(NameFormat format) {
    switch (format) {
    case NameFormat::Hidden:
        Activate(runeLabelName1, false);
        return;
    case NameFormat::Full:
        Activate(runeLabelName1, true);
        // The name is written again because an earlier Shorten may have replaced it with the
        // rarity title.
        if (const SingleRune* record = _runeID > 0 ? ManagerRune::Instance().GetItem(_runeID) : nullptr)
            Text(runeLabelName1, record->Name());
        return;
    case NameFormat::Shorten:
        // Rarity 3, for example, reads string 50 + 3 = 53. With rarity 0, when no record was
        // found, the label keeps its text.
        Activate(runeLabelName1, true);
        // Titles 51 to 54 name the rarities 1 to 4.
        if (_rarity >= 1 && _rarity <= 4)
            Text(runeLabelName1, GameData::GetUIString(PanelUiDefine::ABILLITY_TITLE_SHORT, 50 + _rarity));
        return;
    }
}

void RuneListHandler::SetDescriptionShow(bool state) { Activate(runeLabelName2, state); }
void RuneListHandler::SetCountShow(bool state) { Activate(runeLabelCount, state); }

void RuneListHandler::SetNeedLv(bool state, const std::string& text) {
    Activate(lbNeedLv, state);
    Text(lbNeedLv, text);
}

const char* RuneListHandler::SlotSprite(std::uint8_t type) {
    switch (type) {
    case 0: return "eq_RuneRootLock";
    case 2: return "eq_RuneRootLock_gold";
    case 3: return "goldRuneBack";
    default: return "eq_RuneRoot";
    }
}

// The atlas path and the sprite name join into one key: type 2 gives
// "art/atlas/equip.json#eq_RuneRootLock_gold".
void RuneListHandler::SetRuneSlotType(std::uint8_t type) {
    if (engine::UISprite* back = spRuneBack.Get()) back->SetSprite(std::string(Atlas) + SlotSprite(type));
}

void RuneListHandler::SetBackColor(const engine::Color& c) {
    if (engine::UISprite* back = spRuneBack.Get()) back->SetColor(c);
}

// Tints the picture and three labels. The slot background has its own SetBackColor, and the shadow
// and needed-level text keep their colours. The casts give the list one common element type.
void RuneListHandler::SetColor(const engine::Color& c) {
    for (engine::UIWidget* widget : {static_cast<engine::UIWidget*>(runeSprite.Get()),
                                     static_cast<engine::UIWidget*>(runeLabelName1.Get()),
                                     static_cast<engine::UIWidget*>(runeLabelName2.Get()),
                                     static_cast<engine::UIWidget*>(runeLabelCount.Get())})
        if (widget) widget->SetColor(c);
}

void RuneListHandler::ShowRuneAnime(bool isShow) {
    engine::UISprite* picture = runeSprite.Get();
    if (!isShow) {
        if (picture) picture->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        Activate(runeShadow, false);
        return;
    }
    // Without a picture there is nothing to wait for, so the shadow shows immediately.
    if (!picture) {
        Activate(runeShadow, true);
        return;
    }
    // Only the end scale and the duration are passed, so a caller that wants visible growth sets a
    // smaller scale on the picture first.
    auto grow = engine::ObjectTweens::Scale(picture->GetTransform(), {1.0f, 1.0f, 1.0f}, AnimeSeconds);
    // The callback holds its own copy of the reference instead of this, and checks it again when
    // the tween ends, because the shadow may be gone by then.
    engine::Ref<engine::UISprite> shadow = runeShadow;
    grow->OnComplete([shadow] {
        if (engine::UISprite* found = shadow.Get()) found->GetGameObject().SetActive(true);
    });
}

void RuneListHandler::SetActive(bool active) { GetGameObject().SetActive(active); }

void RuneListHandler::InitClickEvent() {
    // Assigning replaces a click handler set earlier on this object. The lambda captures this, so
    // the item has to outlive the listener's use of it.
    QxEventListener::Get(GetGameObject())->onClick = [this](engine::GameObject&) { OnClick(); };
}

void RuneListHandler::OnClick() {
    PanelManager* panels = PanelManager::Instance();
    // Clicks do nothing on an empty slot (id below 1) or while the detail screen is already open,
    // so a second click cannot reopen it with another rune.
    if (_runeID < 1 || !panels || panels->PanelIsActive(ShowWeaponPram::PanelName)) return;
    ShowWeaponPram pram;
    pram.ItemId = _runeID;
    pram.ItemType = eShowItemType::RUNE;
    pram.ShowType = _showType;
    pram.count = _runeCount;
    pram.useAnim = true;
    pram.oPos = GetTransform().Position();
    pram.oScale = GetTransform().LocalScale();
    panels->SetPanelActive(ShowWeaponPram::PanelName, true, pram);
}

} // namespace game
