#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"

namespace nimbo {

class BuffPacket;
class EditBox;
class GameAction;
class GameTableView;
struct PlayerQuery;
struct RoleProposal;
struct ServerNotice;

/// Scene 5, where an account without a role makes its one: a career on a carousel of three, a sex, and a name, typed
/// or drawn from the server, with the resulting figure standing by.
class GameCSRole : public Layer {
public:
    enum Tag { backdropTag = 0, pageHolderTag = 1, filterTag = 2 };
    enum PageTag { coverTag = 1, panelTag = 2 };
    enum PanelTag {
        careerListTag = 0,
        sexListTag = 1,
        nameTag = 2,
        randomTag = 3,
        createTag = 4,
        actorTag = 5,
        effectTag = 6,
        detailTag = 7
    };
    enum class Page : int8_t { create = 0, careerDetail = 1 };
    static constexpr size_t longestName = 6;  ///< Characters, not bytes.

    static Scene* scene();

    GameCSRole();
    ~GameCSRole() override;

    void gameInit(Page page);
    void applyProposal(const RoleProposal& proposal);

    // The selection's steps, in the order that a proposal takes them.
    void playChoiceCareerAnimation(GameTableView& list, bool toRight, int8_t selected);
    void loadSexList(int8_t career);
    void playChoiceSexAnimation(GameTableView& list, int8_t selected);
    void setRoleCartoon(bool visible);
    void loadRoleAction(int8_t career, int8_t sex);
    void setNickName(std::string_view name);
    /// Lays the career's second portrait over the node, whose tag names the career, or takes it away.
    void setPortraitMask(Node& node, bool on) const;
    /// A node of the picture's size with the picture and, when asked, the overlay centred on it.
    static Node* makePortraitForm(std::string_view picture, std::string_view overlay, bool withOverlay);

    int8_t getCareer() const { return career_; }
    int8_t getSex() const { return sex_; }
    bool getMoving() const { return moving_; }
    Page getGuiFor() const { return guiFor_; }
    GameTableView* careerList() const { return page_ ? page_->careers : nullptr; }
    GameTableView* sexList() const { return page_ ? page_->sexes : nullptr; }
    std::string nickName() const;
    GameAction* actor() const;

protected:
    void entered() override;
    void left() override;

private:
    /// The page shown, with what the screen changes on it later. A page is built anew each time it is shown, and its
    /// nodes go with it.
    struct PageNodes : Node {
        Node* panel = nullptr;  ///< The creation page's, which holds the lists, the name and the figure.
        GameTableView* careers = nullptr;
        GameTableView* sexes = nullptr;
        EditBox* name = nullptr;  ///< Either page's.
    };

    void makeCSRole00();
    void makeCSRole01(int8_t career);
    void onGobackCallback() { gameInit(Page::create); }
    void onCareerTapped(int current);
    void onSexTapped();
    void askRandomName();
    void onCreate();
    void onRandomNameCallBack(const ServerNotice& name);
    void onPlayerQueryCallBack(const PlayerQuery& query);
    void moveToCartoonEnd();
    /// A name field that keeps the first characters of what is typed, and says so when it cuts.
    void keepShortNames(EditBox& field);
    Node* sexPortrait(int8_t career, int8_t sex) const;

    Node* pageHolder_ = nullptr;
    PageNodes* page_ = nullptr;
    Page guiFor_ = Page::create;
    int8_t career_ = 0;
    int8_t sex_ = 0;
    bool moving_ = false;
    bool music_ = true;
};

/// The name cut to its first `count` characters; a character is a UTF-8 lead byte with its continuation bytes.
std::string firstCharacters(std::string_view text, size_t count);

}  // namespace nimbo
