#include "login/GameMenu.h"

#include <fmt/format.h>

#include "core/GameManage.h"
#include "core/bridge/SDKCenter.h"
#include "core/data/GameData.h"
#include "core/login/LoginLink.h"
#include "core/login/LoginRecords.h"
#include "core/net/ClientLogCollectHandler.h"
#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "core/storage/Settings.h"
#include "core/texts/LoginTexts.h"
#include "core/update/SkFileManager.h"
#include "engine/Engine.h"
#include "engine/draw/ProgressSprite.h"
#include "engine/scene/Stage.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/System.h"
#include "login/RoleProposal.h"
#include "platform/Log.h"
#include "widgets/Pictures.h"
#include "widgets/SkLayerExt.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/popup/ServerNotices.h"
#include "widgets/util/Zip.h"
#include "world/GameLoading.h"
#include "world/GameTouchControl.h"

namespace nimbo {
namespace {

constexpr const char* menuMusic = "music/menu.mp3";
constexpr float pollSeconds = 0.5f;
constexpr Rgb statusRed{255, 0, 0};

void step(LoginStep reached) {
    ClientLogCollectHandler::getInstance().sendClientLogStep(reached);
}

bool isBlank(const std::string& name) {
    return name.empty() || name == " ";
}

/// The client's version as the version check carries it: "1.1.0".
std::string versionText(const Service& record) {
    return fmt::format("{}.{}.{}", record.version, record.versionNumber, record.resourceVersion);
}

std::string versionLabelText(const Service& record) {
    return fmt::format("V {}.{}", record.version, record.versionNumber);
}

/// An archive is a name that ends in ".zip", whatever dots come before.
bool isArchive(std::string_view name) {
    return name.ends_with(".zip");
}

}  // namespace

Scene* GameMenu::scene() {
    return makeScene(make<GameMenu>());
}

void GameMenu::returnAfterLogOut() {
    auto& scenes = GameManage::getInstance();
    if (scenes.getcurScene() == SceneType::menu) return;
    Scene* menu = scenes.newOneScene(SceneType::menu);
    if (auto* screen = menu ? menu->childAs<GameMenu>(GameData::screenLayerTag) : nullptr) {
        screen->gameInit(Page::empty);
    }
    scenes.replaceScene(menu, SceneType::menu);
}

GameMenu::GameMenu() {
    const Service record = GameDataBase::getInstance().getService();
    rectService_ = selService = record.serverName;
    selAccount = record.account;
    selPassword = record.password;
    music_ = GameDataBase::getInstance().isOption(OptionKey::music);
    audio().setMusicVolume(0.5f);
    loading_ = true;

    const Size window = windowSize();
    add(make<GameTouchControl>(), {.z = filterTag, .tag = filterTag});
    add(make<ColorLayer>(), {.z = background, .tag = background});
    pages_ = add(make<ColorLayer>(Rgba{20, 14, 10, 255}), {.z = pages, .tag = pages});

    status_ = add(make<TextLabel>(text::checkingResources, TextStyle{.size = 16, .color = statusRed}),
                  {.at = window.center(), .z = statusTag, .tag = statusTag});
    status_->setVisible(false);

    version_ =
        add(make<TextLabel>(versionLabelText(record), TextStyle{.size = 12}), {.z = versionTag, .tag = versionTag});
    version_->setPosition(version_->size().center() + Point{2, 2});

    progress_ = add(ProgressSprite::fromFile(FIT_STR("menu/mLoading00", "png"), Fill::fromLeft),
                    {.at = {window.width / 2, window.height / 6}, .z = progressTag, .tag = progressTag});

    queue_ = add(make<ColorLayer>(Rgba{0, 0, 0, 128}, Size{window.width, window.height / 4}),
                 {.at = {0, window.height * 3 / 8}, .z = queueTag, .tag = queueTag});
    queueLabel_ = make<TextLabel>(text::serverFullQueueing, TextStyle{.size = 20});
    queue_->add(queueLabel_, {.at = {(window.width - queueLabel_->width()) / 2, window.height / 8},
                              .anchor = anchor::left,
                              .z = 0,
                              .tag = 0});
    queue_->setVisible(false);

    listenForTouches({.priority = priority::scene});
    // A reply cut short changes nothing but the wait overlay, which goes; the step that asked for it may be taken
    // again.
    const auto waitEnds = [](MessageId id) { return [id] { GameGc::disappear(id); }; };
    listenForReply(*this, msg::registerAccount, &GameMenu::onGetRegistCallBack, waitEnds(msg::registerAccount));
    listenForReply(*this, msg::login, &GameMenu::onGetLoginCallBack, waitEnds(msg::login));
    listenForReply(*this, msg::serverList, &readServerList, &GameMenu::onGetServerListCallBack,
                   waitEnds(msg::serverList));
    listenForReply(*this, msg::changePassword, [](BuffPacket&) {});
    listenForReply(*this, msg::playerQuery, &GameMenu::onGetPlayerQueryCallBack, waitEnds(msg::playerQuery));
    // What the server says in place of a log-in answer ends an account switch; one cut short has said nothing.
    const auto cancelsSwitch = [this]<class Record>(void (*show)(const Record&)) {
        return std::function<void(const Record&)>([this, show](const Record& record) {
            switchAccount = false;
            show(record);
        });
    };
    listenForReply<RequestError>(*this, msg::requestError, cancelsSwitch(&showRequestError), requestErrorCutShort);
    listenForReply<ServerNotice>(*this, msg::notice, cancelsSwitch(&showServerNotice));
    listenForReply<ServerQuestion>(*this, msg::question, cancelsSwitch(&showServerQuestion));
    listenForReply(*this, msg::announcement, &GameMenu::onUpdateInsCallBack, waitEnds(msg::announcement));
    listenForReply(*this, msg::resourceVersion, &GameMenu::onUpdateResCallBack, waitEnds(msg::resourceVersion));
    GamePopUp::pollFrom(*this, pollSeconds);
}

bool GameMenu::touchBegan(const Touch&) {
    return true;
}

void GameMenu::entered() {
    // Whatever a kick-out or a log-out left open, and whatever was queued for it, must not reach the log-in server.
    restartAtLoginServer();
    step(LoginStep::menuEntered);
    if (music_) audio().playMusic(menuMusic);
    after(0.1f, [this] { requestVersion(); });
}

void GameMenu::left() {
    audio().stopMusic();
}

bool GameMenu::gameInit(Page mode) {
    guifor_ = mode;
    pages_->removeChildren();
    service00_ = service01_ = nullptr;
    switch (mode) {
        case Page::main: makeMenu00(); break;
        case Page::servers: makeMenu01(); break;
        case Page::mainThenLogIn:
            makeMenu00();
            after(0.5f, [this] { autoLogin(); });
            break;
        case Page::empty: break;
    }
    return true;
}

void GameMenu::showStatus(std::string_view text) {
    status_->setText(text);
    status_->setVisible(true);
}

// The version check, and the update that it may start.

void GameMenu::requestVersion() {
    loading_ = true;
    status_->setVisible(true);
    step(LoginStep::versionRequested);
    sendVersionCheck();
}

void GameMenu::sendVersionCheck() {
    GameGc::show(msg::resourceVersion);
    reachLoginServer();
    GameApp::send_Res(versionText(GameDataBase::getInstance().getService()));
}

void GameMenu::onUpdateResCallBack(const VersionReply& reply) {
    GameGc::disappear(msg::resourceVersion);
    step(LoginStep::versionReceived);
    click_ = Stage::versionAnswered;
    switch (reply.status) {
        case VersionReply::current:
            loading_ = false;
            showStatus(text::noUpdateNeeded);
            after(0.1f, [this] { requestServerList(); });
            break;
        case VersionReply::outdated: startUpdate(reply); break;
        case VersionReply::refused:
            loading_ = false;
            status_->setVisible(false);
            GamePopUp::add({.type = CueType::notice, .message = reply.refusal});
            break;
        default: break;
    }
}

void GameMenu::startUpdate(const VersionReply& reply) {
    auto& updater = GameResManager::getInstance();
    updater.writeablePath = files().writableDirectory();
    updater.setStatusDelegate(this);
    updater.httpPath = reply.httpPath;
    updater.netVersion = reply.version;
    resVersion_ = reply.version;
    step(LoginStep::updateNeeded);

    renewNo_ = 0;
    updateFileVtr_.assign(reply.files.begin(), reply.files.end());
    for (const std::string& name : reply.files) updater.setNetVersionItem(name, reply.version);
    if (updater.needInitVersion()) updater.setLocalVersion(0);

    // With nothing to fetch, or once what there is has come, the road goes on as after the last file.
    if (!updater.filterVersion() || !updater.executeUpdaing()) {
        renewMax_ = 0;
        return updateOver();
    }
    renewMax_ = updater.getDownloadingCount();
    setLoadingStatus();
}

void GameMenu::setLoadingStatus() {
    showStatus(text::fill(text::updatingResources, renewNo_ + 1, renewMax_));
}

void GameMenu::recv_ResourceUpdate_Loading(double total, double done) {
    const int percent = total > 0 ? static_cast<int>(done / total * 100) : 0;
    progress_->setPercent(static_cast<float>(percent));
    progress_->setVisible(percent < 100);
}

void GameMenu::recv_ResourceUpdate_One() {
    progress_->setPercent(0);
    ++renewNo_;
    progress_->setVisible(renewNo_ < renewMax_);
    if (GameResManager::getInstance().executeNextUpdate()) return setLoadingStatus();
    updateOver();
}

void GameMenu::recv_ResourceUpdate_Failed() {
    stopTimers();
    GameResManager::getInstance().clearWhenDownloadingFailed();
    showMessageBox(text::loadingFailedTitle, text::loadingFailed);
    Engine::current().requestEnd();
}

void GameMenu::updateOver() {
    step(LoginStep::downloaded);
    showStatus(text::updateFinished);
    after(0.5f, [this] { unzip(); });
}

void GameMenu::unzip() {
    if (updateFileVtr_.empty()) return finishUnzip();
    renewNo_ = 0;
    renewMax_ = static_cast<int>(updateFileVtr_.size());
    showStatus(text::fill(text::unpackingResources, renewNo_ + 1, renewMax_));
    every("nextUnzip", 1.0f, [this] { nextUnzip(); });
    handleFrontFile();
}

void GameMenu::handleFrontFile() {
    const std::string& name = updateFileVtr_.front();
    if (!isArchive(name)) {
        unzipDone_ = true;
        return nextUnzip();
    }
    unzipDone_ = false;
    const std::string directory = files().writableDirectory();
    if (!unzipFilesToPath(directory + name, directory, true)) {
        // As recorded, the archive would never be fetched again, and every start would stop at it anew.
        SkFileManager::removeFile(directory + name);
        GameResManager::getInstance().forgetFile(name);
        return recv_ResourceUpdate_Failed();
    }
    unzipDone_ = true;
}

void GameMenu::nextUnzip() {
    if (!unzipDone_) return;
    if (!updateFileVtr_.empty()) {
        updateFileVtr_.pop_front();
        ++renewNo_;
        showStatus(text::fill(text::unpackingResources, renewNo_ + 1, renewMax_));
    }
    if (!updateFileVtr_.empty()) return handleFrontFile();
    finishUnzip();
}

void GameMenu::finishUnzip() {
    auto& storage = GameDataBase::getInstance();
    Service record = storage.getService();
    record.resourceVersion = resVersion_;
    storage.saveService(record);

    const bool unpacked = hasTimer("nextUnzip");
    loading_ = false;
    unzipDone_ = false;
    after(0.1f, [this] { requestServerList(); });
    if (!unpacked) return;

    stopTimer("nextUnzip");
    version_->setText(versionLabelText(record));
    const Size window = windowSize();
    version_->setPosition({window.width - version_->width() / 2 - 2, window.height - version_->height() / 2 - 2});
    showStatus(text::unpackingFinished);
    step(LoginStep::unpacked);
}

// The server list and the announcement.

void GameMenu::requestServerList() {
    if (!SDKCenter_Android::NimboSdk_IsLogin()) SDKCenter_Android::NimboSdk_Login();
    step(LoginStep::serverListRequested);
    GameGc::show(msg::serverList);
    reachLoginServer();
    GameApp::send_ServerList("");
    showStatus(text::requestingServerList);
}

void GameMenu::onGetServerListCallBack(const std::vector<Service>& servers) {
    step(LoginStep::serverListReceived);
    status_->setVisible(false);
    click_ = Stage::serversListed;
    serviceVtr_ = servers;
    for (const Service& entry : serviceVtr_) {
        if (entry.recommended) recommendService_ = entry.serverName;
    }
    ann_ = true;
    if (isBlank(selService)) {
        ann_ = false;
        if (!serviceVtr_.empty()) selService = serviceVtr_.back().serverName;
    }
    if (ann_ && guifor_ != Page::mainThenLogIn) requestAnnouncement();
    gameInit(Page::main);
    GameGc::disappear(msg::serverList);
}

void GameMenu::requestAnnouncement() {
    GameGc::show(msg::announcement);
    reachLoginServer();
    GameApp::send_Update_Ins();
}

void GameMenu::onUpdateInsCallBack(const Announcement& announcement) {
    const auto& parts = announcement.parts;
    removeTagged(announcementTag);
    auto* panel = make<GameExplainCase>(priority::panel);
    panel->explainCaseDelegate = this;
    // Low enough for its close button to keep apart from the account button in the corner above.
    panel->setSecTitlePicture("menu/menu19", getSkScale9Tile(npic(5140), {300, 220}));
    panel->addToSecTextVtr({.tag = 0, .text = parts[0] + "\n \n" + parts[1] + "\n \n" + parts[2]});
    panel->makeFrameCell();
    add(panel, {.z = announcementTag, .tag = announcementTag});
    GameGc::disappear(msg::announcement);
}

void GameMenu::notifyInputInvalid(GameExplainCase&) {
    removeTagged(announcementTag);
}

// Logging in.

bool GameMenu::catchUp() {
    switch (click_) {
        case Stage::started: sendVersionCheck(); return true;
        case Stage::versionAnswered: requestServerList(); return true;
        case Stage::serversListed: return false;
    }
    return false;
}

void GameMenu::onLoginButton() {
    if (catchUp()) return;
    if (!SDKCenter_Android::NimboSdk_IsLogin()) return SDKCenter_Android::NimboSdk_Login();

    rememberLogIn();
    logIn(selService);
}

void GameMenu::logIn(const std::string& server) {
    if (!SDKCenter_Android::NimboSdk_IsLogin()) return SDKCenter_Android::NimboSdk_Login();
    askedService_ = server;
    step(LoginStep::loginRequested);
    GameGc::show(msg::login);
    reachLoginServer();
    GameApp::send_Login(SDKCenter_Android::NimboSdk_GetSid(), Settings::getInstance().loginPassword, server, 1, 0, "");
}

void GameMenu::onGetLoginCallBack(const LoginReply& reply) {
    step(LoginStep::loginAnswered);
    GameGc::disappear(msg::login);
    if (reply.status == LoginReply::queued) {
        queue_->setVisible(true);
        every("waittingEnter", 1.0f, [this] { waittingEnter(); });
        switchAccount = false;
        return;
    }
    if (reply.status == LoginReply::channelAgain) {
        SDKCenter_Android::NimboSdk_LoginOut();
        SDKCenter_Android::NimboSdk_Login();
        switchAccount = false;
        return;
    }
    if (switchAccount) {
        GamePopUp::add({.type = CueType::notice, .message = std::string(text::loggedIn)});
        switchAccount = false;
        removeTagged(dialogTag);
        return;
    }
    enter(reply);
}

void GameMenu::enter(const LoginReply& reply) {
    if (queue_->visible()) {
        queue_->setVisible(false);
        stopTimer("waittingEnter");
    }
    GameData::getInstance().setSessionID(reply.sessionId);
    auto& storage = GameDataBase::getInstance();
    Service record = storage.getService();
    record.account = reply.account;
    record.password = selPassword;
    record.serverName = selService;
    storage.saveService(record);

    if (!reachGameServer(reply)) return;
    GameData::getInstance().loginToken = reply.token;
    askAndWait(msg::playerQuery, reply.token);
}

void GameMenu::waittingEnter() {
    const std::string shown = queueLabel_->text();
    if (shown.size() < text::serverFullQueueing.size() + 3) {
        queueLabel_->setText(shown + ".");
        return;
    }
    queueLabel_->setText(text::serverFullQueueing);
    logIn(askedService_);
}

void GameMenu::onGetPlayerQueryCallBack(const PlayerQuery& query) {
    auto& data = GameData::getInstance();
    data.userID = query.userId;
    if (!query.hasRole) {
        add(make<ColorLayer>(Rgba{0, 0, 0, 255}), {.z = curtainTag, .tag = curtainTag});
        showRoleProposal({.career = query.career, .sex = query.sex, .name = query.name});
    } else {
        data.playerID = query.playerId;
        auto& scenes = GameManage::getInstance();
        Scene* world = scenes.newOneScene(SceneType::world);
        if (world) GameLoading::putUp(world->child(GameData::screenLayerTag));
        step(LoginStep::playerArrived);
        scenes.replaceScene(world, SceneType::world);
    }
    GameGc::disappear(msg::playerQuery);
}

void GameMenu::onGetRegistCallBack(const Registered& reply) {
    GameData::getInstance().setSessionID(reply.sessionId);
    if (registType == 0) {
        GamePopUp::add({.type = CueType::notice, .message = reply.message});
        removeTagged(dialogTag);
        gameInit(Page::main);
        GameGc::disappear(msg::registerAccount);
        return;
    }
    onGotoGameCallback();
}

void GameMenu::rememberLogIn() const {
    auto& storage = GameDataBase::getInstance();
    Service record = storage.getService();
    record.account = selAccount;
    record.password = selPassword;
    record.serverName = selService;
    storage.saveService(record);
}

void GameMenu::onGotoGameCallback() {
    rememberLogIn();
    step(LoginStep::loginRequested);
    GameGc::show(msg::login);
    reachLoginServer();
    GameApp::send_Login(selAccount, selPassword, selService, 0, 0, "");
}

}  // namespace nimbo
