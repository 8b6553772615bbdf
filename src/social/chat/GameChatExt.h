#pragma once

#include <string>
#include <vector>

#include "social/chat/ChatRecords.h"
#include "social/chat/ChatRules.h"
#include "windows/Window.h"

namespace nimbo {

class GameTableView;
class SkScrollMenu;

/// What the panel hands back to the window that opened it.
class ChatInput {
public:
    virtual void onSetFace(const std::string& code) = 0;
    virtual void onSetContent(const std::string& link) = 0;
    /// Only the chat window offers a choice of channel.
    virtual void setChatChannel(int /*channel*/) {}

protected:
    ~ChatInput() = default;
};

/// The modal panel that a chat window opens over itself: the send-channel selector, the grid of faces, or the player's
/// items and pets to link into a line. A choice goes back to the opener and closes the panel.
class GameChatExt : public Window {
public:
    enum class Form { channel, insert, face };
    enum InsertTab { itemTab = 0, petTab = 1 };

    GameChatExt(ChatInput& parent, int touchPriority);

    /// Above the button, one row for each channel that a line can go on.
    void makeChannelSelForm(const Node& button);
    void makeFaceForm();
    /// Empty until the list arrives; the opener asks for it.
    void makeInsertForm();

    Form form() const { return form_; }
    int insertForGui() const { return insertForGui_; }
    const std::vector<chat::AdditiveAsItem>& additiveAsItemVtr() const { return additiveAsItemVtr_; }
    const std::vector<chat::AdditiveAsPet>& additiveAsPetVtr() const { return additiveAsPetVtr_; }
    /// Of the form that is shown.
    GameTableView* table() const { return table_; }
    /// The description of the selected item, or null.
    Node* synopsis() const;
    SkScrollMenu* tabs() const { return tabs_; }

private:
    void onGetInsertCallBack(const InsertLists& lists);
    void onSelectSignAsInsertCallback(int tab);
    void makeInsertTable();
    void makeSynopsisForm(int index);
    void notifyForIndex(int previous, int current);
    void clearContent();

    ChatInput& parent_;
    int kSkMenuHandlerPriorityAsButton_;
    Form form_ = Form::channel;
    Node* content_ = nullptr;
    // The parts of the form shown, which turn null when another replaces it.
    Weak<Node> panel_;
    Weak<SkScrollMenu> tabs_;
    Weak<GameTableView> table_;
    std::vector<chat::AdditiveAsItem> additiveAsItemVtr_;
    std::vector<chat::AdditiveAsPet> additiveAsPetVtr_;
    int insertForGui_ = itemTab;
};

}  // namespace nimbo
