/*
 * Keeps a message-box request waiting until its first answer, which Step then hands to the waiting
 * routine as the result.
 */
#include "scenes/QXTarnMsgbox.h"

#include "core/QxCoroutine.h"

namespace game {

QXTarnMsgbox::QXTarnMsgbox(MsgboxType type) {
    msgType = type;
}

void QXTarnMsgbox::Answer(MsgboxAck answer, std::string text) {
    if (isDone) return;
    ack = answer;
    arg = std::move(text);
    isDone = true;
}

bool QXTarnMsgbox::Step() {
    if (!isDone) return true;
    current_ = QxCoroutine::Return(ack);
    return false;
}

} // namespace game
