#pragma once

#include "design/DesignTestSupport.h"
#include "design/PanelUiDefine.h"
#include "design/PayitemDataPacket.h"
#include "design/UiStringDataPacket.h"
#include "player/commerce/ManagerPayStore.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneServices.h"
#include "support/DesignValues.h"


#include <memory>
#include <string>
#include <vector>

namespace game::testing {

inline constexpr int DesktopGroup = ManagerPayStore::PAYMENT_GROUP_ORVO_ANDOIRD;

// A pay item row of the desktop's group unless told otherwise.
inline PayitemGameData PayRow(int id, int showIndex, std::string productId, int priceNT = 150, int price = 5,
                              int group = DesktopGroup)
{
    PayitemGameData row;
    row.id = id;
    row.group = group;
    row.showindex = showIndex;
    row.count = 300;
    row.totalcount = 330;
    row.priceNT = priceNT;
    row.price = price;
    row.productid = testing_support::HeldText(productId);
    row.comment = testing_support::HeldText("gems " + std::to_string(id));
    return row;
}

inline UiStringGameData UiRow(PanelUiDefine section, int number, std::string text)
{
    UiStringGameData row;
    row.ui = static_cast<int>(section);
    row.no = number;
    row.text = testing_support::HeldText(text);
    return row;
}

// Design tables loaded for one test and forgotten after it.
template <class Table>
class LoadedRows {
public:
    explicit LoadedRows(std::vector<typename Table::Item> rows) : table_(design_test::LoadRows<Table>(std::move(rows)))
    {
    }
    ~LoadedRows() { Table::ClearInstance(); }
    LoadedRows(const LoadedRows&) = delete;
    LoadedRows& operator=(const LoadedRows&) = delete;
    bool Loaded() const { return table_ != nullptr; }

private:
    std::shared_ptr<Table> table_;
};

// The payment texts as the tests read them back.
inline std::vector<UiStringGameData> PaymentTexts()
{
    return {
        UiRow(PanelUiDefine::PANEL_SHOP_CASH, 5, "not on sale"), UiRow(PanelUiDefine::PAYMENT_ERROR, 1, "error {0}"),
        UiRow(PanelUiDefine::PAYMENT_ERROR, 3, "cancelled"),     UiRow(PanelUiDefine::PAYMENT_ERROR, 4, "no answer"),
        UiRow(PanelUiDefine::PAYMENT_ERROR, 5, "settling {0}"),  UiRow(PanelUiDefine::PAYMENT_ERROR, 6, "unreadable")};
}

// Message boxes as the purchase shows them: each is noted (a Confirm box's
// text is its title) and answered at once (Yes unless told otherwise).
class RecordedBoxes final : public ISceneGlobal {
public:
    void DoSetColliderEnable(bool) override {}
    ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    void RequestMsgbox(const MsgboxPtr& request) override
    {
        shown.push_back(request->title);
        request->Answer(answer);
    }

    std::vector<std::string> shown;
    MsgboxAck answer = MsgboxAck::Yes;
};

// Installs the recorded boxes for the life of the object.
class BoxesInstalled {
public:
    BoxesInstalled() : boxes_(std::make_shared<RecordedBoxes>()) { SceneServices::InstallGlobal(boxes_); }
    ~BoxesInstalled() { SceneServices::InstallGlobal(nullptr); }
    const std::vector<std::string>& Shown() const { return boxes_->shown; }
    // How every later box is answered.
    void Answer(MsgboxAck ack) { boxes_->answer = ack; }

private:
    std::shared_ptr<RecordedBoxes> boxes_;
};

} // namespace game::testing
