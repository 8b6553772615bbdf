#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/storage/GameDataBase.h"
#include "core/update/GameResManager.h"
#include "engine/scene/Layer.h"
#include "widgets/popup/GameExplainCase.h"

namespace nimbo {

class BuffPacket;
class GameTableView;
class ProgressSprite;
class ScrollView;
class TextLabel;
struct Announcement;
struct LoginReply;
struct PlayerQuery;
struct Registered;
struct VersionReply;

/// Scene 3: from the version check, the resource update and the server list to the log-in, the game server's socket
/// and the first UI command, whose answer leads to the film or to the world. Its requests go to the log-in server.
class GameMenu : public Layer, public GameResFollower, public GameExplainCaseDelegate {
public:
    enum Tag {
        background = 0,
        pages = 1,
        versionTag = 2,
        announcementTag = 3,
        dialogTag = 4,
        statusTag = 5,
        progressTag = 6,
        queueTag = 7,
        filterTag = 8,
        curtainTag = 9
    };
    /// How far the road has come; the buttons follow it.
    enum class Stage : uint8_t { started = 0, versionAnswered = 1, serversListed = 2 };
    enum class Page : int8_t { main = 0, servers = 1, mainThenLogIn = 2, empty = 3 };

    static Scene* scene();
    /// After the channel's log-out: back to the log-in menu, whose pages wait for the server list anew. Nothing while
    /// the menu is the scene already.
    static void returnAfterLogOut();

    GameMenu();

    /// Rebuilds the pages for that mode; the last one only empties them until the server list arrives.
    bool gameInit(Page mode);

    void notifyInputInvalid(GameExplainCase&) override;
    bool touchBegan(const Touch&) override;

    // What the account dialog reads and writes.
    std::string selAccount;
    std::string selPassword;
    std::string selPasswordAss;
    std::string selService;
    /// 0: a registration ends on the main page; otherwise it logs in at once.
    int8_t registType = 0;
    /// The next log-in reply is only to be shown.
    bool switchAccount = false;

    Stage stage() const { return click_; }
    bool loading() const { return loading_; }
    const std::vector<Service>& servers() const { return serviceVtr_; }
    const std::string& recommendService() const { return recommendService_; }
    int16_t bigService() const { return bigService_; }

protected:
    void entered() override;
    void left() override;

private:
    // The road.
    void requestVersion();
    void sendVersionCheck();
    void requestServerList();
    void requestAnnouncement();
    void logIn(const std::string& server);
    void autoLogin() { logIn(rectService_); }
    void onLoginButton();
    /// Logs in with the chosen account, password and server, as a registration does.
    void onGotoGameCallback();
    /// Keeps the chosen server and account as the last log-in.
    void rememberLogIn() const;
    /// What each button of the main page does before the server list has come.
    bool catchUp();

    void onGetRegistCallBack(const Registered& reply);
    void onGetLoginCallBack(const LoginReply& reply);
    void onGetServerListCallBack(const std::vector<Service>& servers);
    void onGetPlayerQueryCallBack(const PlayerQuery& query);
    void onUpdateInsCallBack(const Announcement& announcement);
    void onUpdateResCallBack(const VersionReply& reply);
    void enter(const LoginReply& reply);

    // The update.
    void startUpdate(const struct VersionReply& reply);
    void setLoadingStatus();
    void recv_ResourceUpdate_Loading(double total, double done) override;
    void recv_ResourceUpdate_One() override;
    void recv_ResourceUpdate_Failed() override;
    void updateOver();
    void unzip();
    void handleFrontFile();
    void nextUnzip();
    void finishUnzip();

    void waittingEnter();
    void showStatus(std::string_view text);

    // The pages.
    void makeMenu00();
    void makeMenu01();
    Node* makeMenuBackground();
    Node* makeServerChoiceFace() const;
    void fillServerGrid();
    void selectRegion(int region);

    Node* pages_ = nullptr;
    TextLabel* status_ = nullptr;
    TextLabel* version_ = nullptr;
    ProgressSprite* progress_ = nullptr;
    Node* queue_ = nullptr;
    TextLabel* queueLabel_ = nullptr;
    GameTableView* service00_ = nullptr;
    GameTableView* service01_ = nullptr;

    bool loading_ = false;
    Stage click_ = Stage::started;
    Page guifor_ = Page::main;
    bool ann_ = false;
    bool music_ = true;
    std::vector<Service> serviceVtr_;
    std::string recommendService_;
    std::string rectService_;   ///< The server of the last log-in.
    std::string askedService_;  ///< The server of the log-in in hand, which a queue retries.
    int16_t bigService_ = 0;
    int renewNo_ = 0;
    int renewMax_ = 0;
    int resVersion_ = 0;
    std::deque<std::string> updateFileVtr_;
    bool unzipDone_ = false;
};

}  // namespace nimbo
