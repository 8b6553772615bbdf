/*
 * Decodes three server messages and queues a pop-up for each. The `read` functions take the fields
 * in the order they stand in the packet, so their statements must not be reordered. Nothing is
 * shown from here: `showServerNotices` sets up both the listeners that fill the queue and the poll
 * that shows its front record.
 */
#include "widgets/popup/ServerNotices.h"

#include "core/net/GameNetEngine.h"
#include "core/requests/UiCommand.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"

namespace nimbo {
namespace {

constexpr float pollSeconds = 0.5f;

enum AskKind : int8_t { yesOrNo = 1, confirm = 2 };
enum Answer { yes = 1, no = 2 };

void showNotice(const std::string& text) {
    // The priority belongs to the queue and not to the record, so the latest call decides for
    // every panel built until the queue runs out.
    GamePopUp::getInstance().setKSkMenuHandlerPriorityAsButton(priority::scene);
    GamePopUp::notice(text);
}

}  // namespace

ServerNotice ServerNotice::read(BuffPacket& packet) {
    return {.text = packet.ReadString()};
}

RequestError RequestError::read(BuffPacket& packet) {
    RequestError error;
    error.failed = packet.ReadInt16();
    error.text = packet.ReadString();
    return error;
}

ServerQuestion ServerQuestion::read(BuffPacket& packet) {
    ServerQuestion question;
    packet.ReadInt8();  // The server sends a byte that means nothing here.
    question.command = packet.ReadInt16();
    question.argument = packet.ReadString();
    question.mode = packet.ReadInt8();
    question.message = packet.ReadString();
    return question;
}

void showServerNotice(const ServerNotice& notice) {
    showNotice(notice.text);
}

void showRequestError(const RequestError& error) {
    // The overlay holds the slot that pop-ups need, so without this the error would stay queued
    // until the overlay timed out. An overlay waiting for another id stays up.
    GameGc::disappear(error.failed);
    showNotice(error.text);
}

void requestErrorCutShort() {
    GameGc::disappear();
}

void showServerQuestion(const ServerQuestion& question) {
    // Any other mode keeps this form, a notice whose button sends nothing and only closes it.
    GamePopUpData record{.type = CueType::notice, .message = question.message, .waitId = question.command};
    if (question.mode == yesOrNo) {
        record.type = CueType::question;
        record.commandL = uiCommand(question.command, yes, question.argument);
        record.commandR = uiCommand(question.command, no, question.argument);
    } else if (question.mode == confirm) {
        record.commandM = uiCommand(question.command, question.argument);
    }
    GamePopUp::getInstance().setKSkMenuHandlerPriorityAsButton(priority::question);
    GamePopUp::add(std::move(record));
}

void onCueFireCallBack(BuffPacket& packet) {
    wholeReply<ServerNotice>(showServerNotice)(packet);
}

void onGetErrorCallBack(BuffPacket& packet) {
    // The only one of the three with a second handler, so that a truncated error still takes the
    // overlay down.
    wholeReply<RequestError>(showRequestError, requestErrorCutShort)(packet);
}

void onAskFireCallBack(BuffPacket& packet) {
    wholeReply<ServerQuestion>(showServerQuestion)(packet);
}

void showServerNotices(Node& screen) {
    listenForReply(screen, msg::notice, onCueFireCallBack);
    listenForReply(screen, msg::requestError, onGetErrorCallBack);
    listenForReply(screen, msg::question, onAskFireCallBack);
    GamePopUp::pollFrom(screen, pollSeconds);
}

}  // namespace nimbo
