#pragma once

#include <vector>

#include "social/chat/ChatRules.h"
#include "social/chat/GameChatExt.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Window.h"
#include "world/objects/ChatStore.h"

namespace nimbo {

class ScrollList;
class SkButton;
class SkScrollMenu;
class SkTextFieldExt;
class WindowFrame;

/// Follows a tap on a link in a received line. Gives true when it did something.
bool followChatLink(int id, std::string_view payload);

/// The public chat: seven tabs over the lines that the world keeps, and a bar to compose and send a line on one of the
/// four open channels, with faces and a link to an item or a pet.
class GameChat : public Window, public ChatInput, public SkLabelExtHTMLDelegate {
public:
    explicit GameChat(const WindowArguments& arguments = {});

    void gameInit() override;
    /// Builds the list from the lines of the tab on show; until then new lines are not shown.
    void renewal();
    /// The lines of the tab on show have grown, or are those of another tab.
    void onGetChatInfo(const std::vector<ChatInfo>& lines);

    void onSetFace(const std::string& code) override;
    void onSetContent(const std::string& link) override;
    void setChatChannel(int channel) override;
    void onSendCallback();

    int curChannel() const { return curChannel_; }
    int sendChannel() const { return sendChannel_; }
    ScrollList& list() const { return *list_; }
    SkTextFieldExt& editBox() const { return *editBox_; }
    SkScrollMenu& tabs() const { return *tabs_; }
    const chat::ChatComposer& composer() const { return composer_; }
    /// Tagged: channel, face, edit holder, insert and send.
    Node& bar() const { return *bar_; }

private:
    void skLabelExtHTMLTouchedEnded(SkLabelExtHTML& label, Node& runNode, const CStringHTML& run) override;
    void onSelectSignAsChannelCallback(int tab);
    void openPanel(GameChatExt::Form form);
    Node* makeRow(const ChatInfo& line);
    void makeBar();

    WindowFrame* frame_ = nullptr;
    SkScrollMenu* tabs_ = nullptr;
    ScrollList* list_ = nullptr;
    Node* bar_ = nullptr;
    SkButton* channelButton_ = nullptr;
    SkTextFieldExt* editBox_ = nullptr;
    chat::ChatComposer composer_;
    std::vector<ChatInfo> shown_;
    int curChannel_ = ChatStore::allTab;
    int sendChannel_ = chat::world;
    bool renewal_ = false;
};

/// The lines of that tab, from the world's store; none without a world.
const std::vector<ChatInfo>& chatLinesOfTab(int tab);

}  // namespace nimbo
