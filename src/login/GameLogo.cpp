#include "login/GameLogo.h"

#include <charconv>

#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "core/texts/LoginTexts.h"
#include "engine/draw/Caches.h"
#include "engine/scene/Stage.h"
#include "engine/services/System.h"
#include "engine/services/Value.h"
#include "login/GameMenu.h"
#include "platform/DeviceBridge.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkLayerExt.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/GamePopUp.h"

namespace nimbo {
namespace {

constexpr float frameSeconds = 0.1f;

/// Kilobytes; 0 when the device does not say.
long totalMemory() {
    const std::string text = deviceBridge().getTotalMemory();
    long kilobytes = 0;
    std::from_chars(text.data(), text.data() + text.size(), kilobytes);
    return kilobytes;
}

}  // namespace

Scene* GameLogo::scene() {
    return makeScene(make<GameLogo>());
}

GameLogo::GameLogo() {
    listenForTouches({.priority = priority::scene});
    add(make<ColorLayer>(Rgba{255, 255, 255, 255}), {.z = backgroundTag, .tag = backgroundTag});
    auto* holder = add(make<ColorLayer>(), {.z = animationTag, .tag = animationTag});

    const std::string list = FIT_STR("logo/LOGO", "plist");
    frameCache().addSheet(list, FIT_STR("logo/LOGO", "png"));
    Sprite* sprite = holder->add(Sprite::fromFrame("LOGO_00@2x.png"), {.at = windowSize().center(), .z = 0, .tag = 0});

    const size_t count = std::max<size_t>(1, readPropertyList(list)["frames"].entries().size());
    std::vector<SpriteFrame> frames;
    for (size_t index = 0; index < count; ++index) {
        if (const SpriteFrame* frame = frameCache().find(fmt::format("LOGO_{:02}@2x.png", index))) {
            frames.push_back(*frame);
        }
    }
    if (sprite) {
        sprite->run(act::sequence({act::flipBook(frames, frameSeconds),
                                   act::call([this, sprite] { recycleCartoonCallBack(sprite); })}),
                    animationAction);
    } else {
        after(frameSeconds * static_cast<float>(count), [this] { recycleCartoonCallBack(nullptr); });
    }

    if (const long memory = totalMemory(); memory > 0 && memory < leastMemoryKb) {
        showMessageBox(text::lowMemoryTitle, text::lowMemory);
    }
    GamePopUp::pollFrom(*this, 0.5f);
}

GameLogo::~GameLogo() {
    GameEffectCache::purgeInstance();
    textureCache().dropUnused();
}

void GameLogo::recycleCartoonCallBack(Node* node) {
    if (node) {
        node->stopAction(animationAction);
        node->detach();
    }
    after(0, [this] { onGotoGameMenuCallback(); });
}

void GameLogo::onGotoGameMenuCallback() {
    auto& scenes = GameManage::getInstance();
    Scene* menu = scenes.newOneScene(SceneType::menu);
    if (auto* screen = menu ? menu->childAs<GameMenu>(GameData::screenLayerTag) : nullptr) {
        screen->gameInit(GameMenu::Page::main);
    }
    scenes.replaceScene(menu, SceneType::menu);
}

}  // namespace nimbo
