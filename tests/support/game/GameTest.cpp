/*
 * Runs the game in a test with a local link in place of the network. Link records each request and
 * connection; with the sandbox switched on it also asks a sandbox session for the answers, and
 * otherwise the test pushes replies itself. Both ways end in deliver, which hands the bytes to
 * PublicMsgHandler as one network frame. The game's frames are driven by step, and beforeFrame
 * lets time pass for the server too. The link has to outlive the application that uses it.
 */
#include "support/game/GameTest.h"

#include "app/AppDelegate.h"
#include "app/Wiring.h"
#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/net/PublicMsgHandler.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"

namespace nimbo {
namespace {

/// Only named, never opened.
constexpr sandbox::Address pretendedAddress{.loginPort = 8000, .gamePort = 8001};

// Wires the game and shows an empty scene, for tests that put up their own screens.
// makeApplication picks it unless launchGame asked for the real launch.
class WiredApplication : public AppDelegate {
public:
    bool launch() override {
        setUpScreen();
        wireGame();
        stage().show(make<Scene>());
        return true;
    }
};

void deliver(const std::vector<sandbox::Reply>& replies) {
    if (replies.empty()) return;
    const std::string frame = sandbox::replyFrame(replies);
    GameNetEngine::getInstance();  // or the frame would lie in the queue until some window listens
    // The view points into the local `frame`, so it is good for the length of this call.
    PublicMsgHandler::getInstance().dispenseNetData({reinterpret_cast<const uint8_t*>(frame.data()), frame.size()});
}

// The failure does not stop the test, which goes on with an empty request. A copy is returned, so
// it survives a later takeSent.
Sent lastOf(const std::vector<Sent>& requests, std::string_view what) {
    if (!requests.empty()) return requests.back();
    ADD_FAILURE() << "the game has sent no " << what;
    return {};
}

}  // namespace

// What the game sees as its connection, together with the sandbox server behind it and the logs
// that the fixture reads.
struct GameTest::Link : LocalLink {
    bool connect(const std::string& host, int port, NetworkType type) override {
        const bool isSocket = type == NetworkType::socket;
        connections.push_back(fmt::format("{}://{}:{}", isSocket ? "tcp" : "http", host, port));
        // The attempt is logged even when it is refused, and HTTP is never refused.
        return !(isSocket && refusesSockets);
    }

    void send(MessageId id, ByteView payload) override {
        sent.push_back({id, std::string(payload.begin(), payload.end())});
        // Unlike the size of `sent`, this count does not fall when takeSent empties the log;
        // settle relies on that.
        ++sentEver;
        if (!sandboxAnswers) return;
        // On a socket, what the server has to say by now is heard before the answer to this
        // request.
        passTime(0);
        heard(session().answer({{id, sent.back().payload}}));
    }

    /// The server can only speak first on a socket.
    void passTime(float seconds) {
        if (sandboxAnswers && PublicMsgHandler::getInstance().getNetwork() == NetworkType::socket) {
            heard(session().advance(seconds));
        }
    }

    // Looked up at each call by the ID the game holds at that moment, so it follows a change of
    // session.
    sandbox::Session& session() { return server.session(GameData::getInstance().getSessionID()); }

    void heard(std::vector<sandbox::Reply> replies) {
        deliver(replies);
        // Moved into the log after delivery; the other way round, deliver would get emptied
        // replies.
        answers.insert(answers.end(), std::make_move_iterator(replies.begin()), std::make_move_iterator(replies.end()));
    }

    sandbox::Server server;
    std::vector<Sent> sent;
    std::vector<sandbox::Reply> answers;
    size_t sentEver = 0;
    std::vector<std::string> connections;
    bool refusesSockets = false;
    bool sandboxAnswers = false;
};

GameTest::GameTest() : link_(std::make_unique<Link>()) {
    // server() goes through the link, which the initialiser above has made by now.
    server().address = pretendedAddress;
}

GameTest::~GameTest() {
    stop();  // while the link is still there
}

std::unique_ptr<Application> GameTest::makeApplication() {
    // Installed before either application is made, so that a launch already finds it.
    PublicMsgHandler::getInstance().useLocalLink(link_.get());
    if (!fromLaunch_) return std::make_unique<WiredApplication>();
    return std::make_unique<AppDelegate>(writeFile("sandbox.plist", server().address.clientConfig()));
}

void GameTest::beforeFrame() {
    link_->passTime(stage().frameInterval());
}

void GameTest::launchGame() {
    // Set before the restart, because makeApplication chooses by it.
    fromLaunch_ = true;
    restart();
}

void GameTest::showInNewScene(Node* screen) {
    auto* next = make<Scene>();
    next->add(screen, {.tag = 0});
    stage().show(next);
    step();
}

// Builds just enough of a world for screens that expect one: a layer, the own player's data and a
// dressed role. The role's name is put together from sex and job, so 1 and 2 give "role12".
Node* GameTest::showStandInWorld(const MemberOfPlayer& own) {
    auto* world = showScreen(make<Layer>());
    GameData& data = GameData::getInstance();
    data.worldScreen = world;
    data.playerID = own.playerId;
    data.ownPlayer = own;
    auto* sprites = addToWorld(make<Node>(), WorldChild::sprites);
    auto* role = sprites->add(
        make<GameRole>(fmt::format("role{}{}", own.sex, own.job), own.nickname, own.label, true, own.vipLevel),
        {.at = {240, 120}, .tag = GameData::ownRoleTag});
    role->level = own.level;
    role->label = own.label;
    const std::pair<int, AvatarPart> parts[] = {{own.body, AvatarPart::body},
                                                {own.weapon, AvatarPart::weapon},
                                                {own.hair, AvatarPart::hair},
                                                {own.face, AvatarPart::face}};
    for (const auto& [id, part] : parts) role->setAvatar(id, part);
    role->runActionCallBack();
    step();
    return world;
}

void GameTest::standInUnlessInAWorld() {
    if (!worldLayer()) showStandInWorld();
}

void GameTest::push(int id, const Fields& fields) {
    pushAll({{.id = id, .payload = fields.bytes()}});
}

void GameTest::pushFailure(int id) {
    pushAll({{.id = id, .failed = true}});
}

// All replies travel in one network frame, followed by one step of the game; separate pushes would
// have a step between them. They bypass the link's log, so takeSandboxReplies does not return
// them.
void GameTest::pushAll(const std::vector<sandbox::Reply>& replies) {
    deliver(replies);
    step();
}

const std::vector<Sent>& GameTest::sent() const {
    return link_->sent;
}

std::vector<Sent> GameTest::sent(int id) const {
    std::vector<Sent> requests = sent();
    std::erase_if(requests, [id](const Sent& request) { return request.id != id; });
    return requests;
}

std::vector<int> GameTest::sentIds() const {
    std::vector<int> ids;
    for (const Sent& request : sent()) ids.push_back(request.id);
    return ids;
}

std::vector<std::string> GameTest::sentCommands() const {
    std::vector<std::string> lines;
    for (const Sent& request : sent(msg::uiCommand)) lines.push_back(request.commandLine());
    return lines;
}

Sent GameTest::lastSent() const {
    return lastOf(sent(), "request");
}

Sent GameTest::lastSent(int id) const {
    return lastOf(sent(id), fmt::format("request {}, only [{}]", id, fmt::join(sentIds(), ", ")));
}

// Empties the log, so that later questions about what was sent cover just the requests made from
// here on.
std::vector<Sent> GameTest::takeSent() {
    return std::exchange(link_->sent, {});
}

std::vector<sandbox::Reply> GameTest::takeSandboxReplies() {
    return std::exchange(link_->answers, {});
}

const std::vector<std::string>& GameTest::connections() const {
    return link_->connections;
}

void GameTest::refuseSockets(bool refuse) {
    link_->refusesSockets = refuse;
}

void GameTest::useSandbox(bool use) {
    link_->sandboxAnswers = use;
}

sandbox::Server& GameTest::server() {
    return link_->server;
}

sandbox::Session& GameTest::session() {
    return link_->session();
}

// Steps until a frame passes without a request, so at least once. If the first frame sends two
// requests and the second none, the count goes 0, 2, 2 and it returns after two steps. The limit
// keeps a game that polls in each frame from hanging the test.
void GameTest::settle() {
    constexpr int mostFrames = 300;
    for (int frame = 0; frame < mostFrames; ++frame) {
        const size_t before = link_->sentEver;
        step();
        if (link_->sentEver == before) return;
    }
    ADD_FAILURE() << "the game keeps sending, lately " << lastSent();
}

// The ID held by the current GameGc overlay; empty when there is no overlay.
std::optional<int> GameTest::awaitedReply() const {
    const GameGc* overlay = GameGc::current();
    return overlay ? std::optional(overlay->anID) : std::nullopt;
}

std::vector<std::string> GameTest::popUps() const {
    std::vector<std::string> messages;
    for (const auto& record : GamePopUp::getInstance().getGameCueDate()) messages.push_back(record.message);
    return messages;
}

}  // namespace nimbo
