#pragma once

#include <string>
#include <vector>

#include "social/chat/ChatRules.h"
#include "social/chat/GameChatExt.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Window.h"
#include "world/objects/ChatStore.h"

namespace nimbo {

class ScrollList;
class SkTextFieldExt;
class WindowFrame;

/// A conversation with one player, over the window that opened it: the lines the world keeps of the two, newest at
/// the bottom, and a field to whisper to the partner with faces and a link to an item. It takes every touch while
/// open.
class GamePrivateChat : public Window, public ChatInput, public SkLabelExtHTMLDelegate {
public:
    /// Openers pass their own priority less one.
    GamePrivateChat(int32_t targetID, std::string nickName, int touchPriority);

    void gameInit() override;
    /// The lines exchanged with the partner have grown.
    void onGetChatInfo(const std::vector<ChatInfo>& lines);

    void onSetFace(const std::string& code) override;
    void onSetContent(const std::string& link) override;
    void onSendCallback();

    int32_t targetID() const { return targetID_; }
    const std::string& nickName() const { return nickName_; }
    ScrollList& list() const { return *list_; }
    SkTextFieldExt& editBox() const { return *editBox_; }
    /// Tagged: face 2, insert 3, send 4.
    Node& controls() const { return *controls_; }

private:
    void skLabelExtHTMLTouchedEnded(SkLabelExtHTML& label, Node& runNode, const CStringHTML& run) override;
    void openPanel(GameChatExt::Form form);
    Node* makeRow(const ChatInfo& line);

    int32_t targetID_;
    std::string nickName_;
    int kSkMenuHandlerPriorityAsButton_;
    WindowFrame* frame_ = nullptr;
    Node* controls_ = nullptr;
    ScrollList* list_ = nullptr;
    SkTextFieldExt* editBox_ = nullptr;
    chat::ChatComposer composer_;
};

/// What the world keeps of the lines exchanged with that player; none without a world.
const std::vector<ChatInfo>& privateLinesWith(int32_t partnerId);

/// Opens a whisper window over `opener`, as child 2.
GamePrivateChat* openPrivateChat(Window& opener, int32_t partnerId, std::string_view partnerName, int touchPriority);

}  // namespace nimbo
