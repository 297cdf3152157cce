#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UIDragDropItem.h"
#include "panels/UIPageView.h"

#include <glm/vec2.hpp>

namespace engine {
class UIDragDropContainer;
}

namespace game {

class ChestView;
class RuneItemView;
class WeaponCardView;
class WeaponSmallView;

// The base of the equipment drag items. A list entry never moves: dragging
// shows a pre-made drag copy (a hidden child of the drag layer) filled from
// the source; the copy follows the finger and is hidden again on release.
// A gesture along the page view's axis turns the page; across it, or
// holding still for 0.8 s, picks the item up. A drop never re-parents
// anything: the container under the finger hears of it through its
// onDropped callback.
class UIDragDropEquipItem : public engine::UIDragDropItem {
public:
    UIDragDropEquipItem();

    // The page view among the parents of the item's parent, or none.
    UIPageView* PageView() const { return mView.Get(); }

    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 delta) override;
    void OnDragStart() override {}
    // Picks the item up: shows and fills the copy and hands it the touch.
    void StartDrag();

protected:
    void Awake() override;
    void Update() override;
    void OnDragDropStart() override;
    void OnDragDropRelease(engine::GameObject* surface) override;

    // The copy among the drag layer's direct children; none stops the drag.
    virtual engine::GameObject* FindCopy(engine::Transform& layer) const = 0;
    // The vertical offset of the copy from the finger.
    virtual float CopyOffset() const { return 0.0f; }
    virtual void FillCopy(engine::GameObject& copy) = 0;
    // The copy's item of the same class (added when missing).
    virtual UIDragDropEquipItem* CopyItem(engine::GameObject& copy) const = 0;
    // The copy takes over the source's widget (and changes its count).
    virtual void TakeCarried(UIDragDropEquipItem& copyItem) {}
    // The copy restores the carried widget's count and forgets it.
    virtual void ReleaseCarried() {}
    // Every item but the chest stops a drag still running when pressed or
    // picked up, and needs its component enabled.
    virtual bool OneAtATime() const { return true; }
    virtual bool NeedsEnabled() const { return true; }
    // The page-view item neither picks up nor releases anything.
    virtual bool Picks() const { return true; }

    static void StopOtherDrags(const UIDragDropItem* except);

    engine::Ref<UIPageView> mView;

private:
    bool notifying_ = false;
};

class UIDragDropChest : public UIDragDropEquipItem {
protected:
    engine::GameObject* FindCopy(engine::Transform& layer) const override;
    void FillCopy(engine::GameObject& copy) override;
    UIDragDropEquipItem* CopyItem(engine::GameObject& copy) const override;
    bool OneAtATime() const override { return false; }
    bool NeedsEnabled() const override { return false; }
};

class UIDragDropRune : public UIDragDropEquipItem {
public:
    engine::Ref<RuneItemView> handler;

protected:
    void Awake() override;
    engine::GameObject* FindCopy(engine::Transform& layer) const override;
    float CopyOffset() const override { return -60.0f; }
    void FillCopy(engine::GameObject& copy) override;
    UIDragDropEquipItem* CopyItem(engine::GameObject& copy) const override;
    void TakeCarried(UIDragDropEquipItem& copyItem) override;
    void ReleaseCarried() override;
};

class UIDragDropSkill : public UIDragDropEquipItem {
protected:
    engine::GameObject* FindCopy(engine::Transform& layer) const override;
    void FillCopy(engine::GameObject& copy) override;
    UIDragDropEquipItem* CopyItem(engine::GameObject& copy) const override;
};

class UIDragDropWeapon : public UIDragDropEquipItem {
public:
    engine::Ref<WeaponCardView> handler;
    engine::Ref<WeaponSmallView> smallHandler;
    bool changeWeaponCount = true;
    // The finger is over a drop slot (the combined copy shrinks into its icon).
    bool dropArea = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDragDropMove(glm::vec2 delta) override;
    engine::GameObject* FindCopy(engine::Transform& layer) const override;
    void FillCopy(engine::GameObject& copy) override;
    UIDragDropEquipItem* CopyItem(engine::GameObject& copy) const override;
    void TakeCarried(UIDragDropEquipItem& copyItem) override;
    void ReleaseCarried() override;

private:
    bool UnderDragLayer() const;
    // The combined copy's parts.
    WeaponCardView* Card() const;
    WeaponSmallView* Small() const;
};

class UIDragDropWeaponSmall : public UIDragDropEquipItem {
public:
    engine::Ref<WeaponSmallView> mHandler;

protected:
    void Awake() override;
    engine::GameObject* FindCopy(engine::Transform& layer) const override;
    void FillCopy(engine::GameObject& copy) override;
    UIDragDropEquipItem* CopyItem(engine::GameObject& copy) const override;
    void TakeCarried(UIDragDropEquipItem& copyItem) override;
    void ReleaseCarried() override;
};

// An item that only hands its gestures to the page view.
class UIDragDropPageViewItem : public UIDragDropEquipItem {
protected:
    engine::GameObject* FindCopy(engine::Transform&) const override { return nullptr; }
    void FillCopy(engine::GameObject&) override {}
    UIDragDropEquipItem* CopyItem(engine::GameObject&) const override { return nullptr; }
    bool Picks() const override { return false; }
};

} // namespace game
