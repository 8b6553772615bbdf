#pragma once

#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "platform/NimboGameSdk.h"
#include "support/game/GameTest.h"
#include "widgets/SkLayerExt.h"

namespace nimbo {

/// The log-in screens with the test as their server: the channel's account is "anna", and the world that a log-in
/// reaches is a bare layer.
class LogInTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto& data = GameData::getInstance();
        data.serverIp = "127.0.0.1";
        data.serverPort = 8000;
        nimbogamesdk::CNimboGameSdk::getInstance().setScript({.localUser = "anna"});
        GameManage::getInstance().setSceneFactory(SceneType::world, [] { return makeScene(make<Layer>()); });
    }
};

}  // namespace nimbo
