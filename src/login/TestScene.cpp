/*
 * Shows a test screen with a scrolling list of servers read from a property list. TestScene puts a
 * GameNetWork over itself, which makes one button for each usable entry; a tap writes that entry's
 * address and port into GameData and removes the list. The close button asks the engine to end.
 */
#include "login/TestScene.h"

#include "core/data/GameData.h"
#include "core/texts/LoginTexts.h"
#include "engine/Engine.h"
#include "engine/draw/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Stage.h"
#include "engine/services/Value.h"
#include "engine/text/TextLabel.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

std::string choiceKey(int choice) {
    return fmt::format("Chois{}", choice);
}

}  // namespace

GameNetWork::GameNetWork(std::string configFile) : configFile_(std::move(configFile)) {
    list_ = add(make<SoTableView>(Size{200, 210}, ScrollDirection::vertical, priority::panel));
    const Value config = readPropertyList(configFile_);
    for (int choice = 0; choice < std::ssize(config.entries()); ++choice) {
        // Entries are looked up by number, not in file order: with three entries in the file, only
        // Chois0 to Chois2 are tried. A key whose value is not a dictionary gets no row.
        const Value& server = config[choiceKey(choice)];
        if (!server.isDictionary()) continue;
        auto* button = make<SkButton>(priority::panel, [this, choice] { onButtonCallBack(choice); });
        auto* face = make<Node>();
        face->setSize({400, 32});
        face->setAnchor(anchor::center);
        const std::string text =
            text::fill(text::serverAddress, server["ServerIp"].asString(), server["ServerPort"].asInt());
        auto* label = getRichLabel(fmt::format("<html><t>{}<t/><html/>", text), {.size = 14});
        face->add(label, {.at = Point{100, 16} - label->size().center()});
        button->setImageForState(face, ButtonState::normal);
        button->setTag(choice);
        auto* row = make<Node>();
        row->setSize({200, 32});
        row->add(button, {.at = {100, 16}});
        list_->addItem(row);
    }
    list_->reload();
}

// Reads the file again, so a button needs to hold only its number; the key is built just as it was
// for the row.
void GameNetWork::onButtonCallBack(int choice) {
    const Value config = readPropertyList(configFile_);
    const Value& server = config[choiceKey(choice)];
    auto& data = GameData::getInstance();
    data.serverIp = server["ServerIp"].asString();
    data.serverPort = static_cast<uint32_t>(server["ServerPort"].asInt());
    // Comes last, once the address and port are stored, as it takes the list off the screen.
    detach();
}

Scene* TestScene::scene() {
    auto* scene = make<Scene>();
    scene->add(make<TestScene>());
    return scene;
}

TestScene::TestScene() {
    const Size window = windowSize();
    auto* close = make<SkButton>(priority::scene, &TestScene::menuCloseCallback);
    close->setImageForState(Sprite::fromFile("test/close.png"), ButtonState::normal);
    close->setImageForState(Sprite::fromFile("test/close_pressed.png"), ButtonState::pressed);
    add(close, {.at = {window.width - 20, 20}, .z = 1});
    add(make<TextLabel>("Test scene", TextStyle{.size = 34, .font = "fonts/SiC.ttf"}),
        {.at = {window.width / 2, window.height - 20}, .z = 1});
    add(make<GameNetWork>(), {.at = {0, 0}, .z = serverChoiceTag, .tag = serverChoiceTag});
}

void TestScene::menuCloseCallback() {
    Engine::current().requestEnd();
}

void TestScene::entered() {
    // The registration is kept in touches_ from entering the stage until left() empties it.
    touches_ = touchDispatcher().add(static_cast<MultiTouchHandler&>(*this), 0);
}

void TestScene::left() {
    touches_ = {};
}

}  // namespace nimbo
