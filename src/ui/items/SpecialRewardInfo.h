#pragma once

namespace game {

// Shows what a special reward is: a weapon (reward type 3) in the item
// detail screen's info view, even over an open reward popup; any other type
// in the reward information popup, unless that popup is already open. Type
// 0 is no reward and shows nothing.
void ShowSpecialRewardInfo(int rewardType, int rewardID, int rewardCount);

} // namespace game
