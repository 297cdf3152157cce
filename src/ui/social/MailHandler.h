#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "player/social/ManagerMail.h"
#include "panels/IRewardItemHandler.h"
#include "panels/RowRefs.h"

#include <string>

namespace engine {
class UILabel;
} // namespace engine

namespace game {


// One row of the mailbox: the sending day, the title, the attached reward
// and, for a mail that expires, the time it has left. The row object itself
// is the tap target; the mailbox binds it.
class MailHandler : public engine::Component, public engine::UICloneable {
public:
    engine::Ref<engine::UILabel> txtDate, txtContext0, txtDeadTime;
    engine::Ref<IRewardItemHandler> rewardItem;

    void SetMail(ManagerMail::MailPtr mail);
    // The expiry text: common string 8 and the time left for a mail that
    // expires, empty for one that does not.
    void UpdateTime();
    const ManagerMail::MailPtr& Mail() const { return _info; }

    // The time left as the row writes it: hours, minutes and seconds under
    // a day, the whole days and common string 9 from a day on.
    static std::string TimeLeftText(int seconds);

    engine::Component* CloneOnto(engine::GameObject& object) const override;

private:
    ManagerMail::MailPtr _info;
    // A pooled copy's parts, found below it once it has its children.
    RowRefs clonedRefs_;
};

} // namespace game
