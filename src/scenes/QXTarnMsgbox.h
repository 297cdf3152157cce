#pragma once

#include "core/Routine.h"
#include "scenes/MsgboxAck.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace game {

// The page of the message-box panel that shows a box.
enum class MsgboxType {
    None = 0,
    YesNo = 1,
    InputPage = 2,
    Confirm = 3,
    Warning = 4,
    BuyEnergy = 5,
    Disassemble = 6,
    Invite = 7,
    Exp = 8,
    PayMoneyOrDiamond = 9,
    Friend = 10,
    InviteSocial = 11,
    TimeCost = 12,
    MaxNum = 13,
};

using MsgboxCallbackFunc = std::function<void(MsgboxAck)>;

// What a message box shows. Which field means what depends on the page:
//   title        the main text of Confirm, YesNo and Warning; the title of the others
//   content      the body of input and pay boxes
//   parm1        Confirm: button caption; YesNo: yes caption; input: default
//                text; social invite: the friend's platform key
//   parm2        YesNo: the no caption
//   itemValue_1  YesNo: 1 buy style, -1 plain; input: character limit; pay:
//                money price; invite: invite type; countdown: seconds;
//                disassemble: the type
//   itemValue_2  input: byte limit; pay: diamond price
//   itemValue_3  Warning: seconds after which it closes by itself (below 1:
//                only its close button closes it)
// An empty caption lets the page use its own.
struct MsgboxPram {
    MsgboxType msgType = MsgboxType::None;
    std::string title;
    std::string content;
    std::string parm1;
    std::string parm2;
    int itemValue_1 = 0;
    int itemValue_2 = 0;
    int itemValue_3 = 0;
    // Screens that draw an invite page of their own call it with the answer.
    MsgboxCallbackFunc callBack;
};

// One message-box request and its answer. It is also the routine a requester
// yields to wait for the answer: it pauses frame by frame until the box has
// been answered, then ends with `ack` as its result. A box never answered
// explicitly reads Yes.
class QXTarnMsgbox : public Routine, public MsgboxPram {
public:
    explicit QXTarnMsgbox(MsgboxType type);

    MsgboxAck ack = MsgboxAck::Yes;
    std::string arg;
    std::any args;
    bool isDone = false;

    // Stores the answer and marks the request done; a second answer is ignored.
    void Answer(MsgboxAck answer, std::string text = {});

    bool Step() override;
};

// The request of the disassemble page: the page type in itemValue_1 (1 a
// weapon is broken, 2 refined) and the heroes it names.
class DisassemblePram final : public QXTarnMsgbox {
public:
    explicit DisassemblePram(MsgboxType type) : QXTarnMsgbox(type) {}

    std::vector<int> heroList;
};

} // namespace game
