#include "app/Wiring.h"

#include "core/net/PublicMsgHandler.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"

namespace nimbo {
namespace {

void wireLink() {
    PublicMsgHandler::getInstance().listener = {
        .showWait = [](MessageId awaited) { GameGc::show(awaited); },
        .hideWait = [] { GameGc::disappear(); },
        .showNotice = [](const std::string& text) { GamePopUp::notice(text); },
    };
}

}  // namespace

void wireGame() {
    wireLink();
}

}  // namespace nimbo
