#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "social/chat/ChatRecords.h"
#include "social/chat/ChatRules.h"
#include "windows/Window.h"

namespace nimbo {

class ChatInsertPanel;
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
    GameTableView* table() const;
    /// The description of the selected item, or null.
    Node* synopsis() const;
    /// The insert form's tabs; null on another form.
    SkScrollMenu* tabs() const;

private:
    void onGetInsertCallBack(const InsertLists& lists);
    void onSelectSignAsInsertCallback(int tab);
    void makeInsertTable();
    void makeSynopsisForm(int index);
    void notifyForIndex(int previous, int current);
    void clearContent();
    /// Null on another form.
    ChatInsertPanel* insertPanel() const;

    ChatInput& parent_;
    int kSkMenuHandlerPriorityAsButton_;
    Form form_ = Form::channel;
    Node* content_ = nullptr;
    /// The channels' or the faces' table, which goes with its form.
    Weak<GameTableView> table_;
    Weak<ChatInsertPanel> insert_;
    std::vector<chat::AdditiveAsItem> additiveAsItemVtr_;
    std::vector<chat::AdditiveAsPet> additiveAsPetVtr_;
    int insertForGui_ = itemTab;
};

/// The insert form's panel: the item and pet tabs down its left, the cells of the tab shown with the chosen item's
/// description in a strip under them, and its close button. The cells and the description are drawn anew, each in
/// place of the last.
class ChatInsertPanel : public Node {
public:
    struct Actions {
        std::function<void(int tab)> selectTab;
        std::function<void(int previous, int current)> tapped;
        std::function<void()> close;
    };

    ChatInsertPanel(int touchPriority, Actions actions);

    SkScrollMenu& tabs() const { return *tabs_; }
    /// Null before the first cells.
    GameTableView* table() const { return table_; }
    /// Null while no description is shown.
    Node* synopsis() const;
    /// The cells of the tab shown, the first marked.
    void showCells(const std::vector<Node*>& cells);
    void showSynopsis(std::string_view description);
    void hideSynopsis();

private:
    int priority_;
    Actions actions_;
    SkScrollMenu* tabs_ = nullptr;
    GameTableView* table_ = nullptr;
};

}  // namespace nimbo
