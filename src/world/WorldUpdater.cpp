/*
 * Hands a list of files to the shared resource manager and follows the downloads one at a time:
 * each finished file triggers the next, and a failure shows a message and asks the engine to end.
 */
#include "world/WorldUpdater.h"

#include "core/update/GameResManager.h"
#include "engine/Engine.h"
#include "engine/services/Files.h"
#include "engine/services/System.h"
#include "platform/Log.h"
#include "world/GameWorld.h"

namespace nimbo {

void WorldUpdater::request_Res(std::string_view httpPath, const std::vector<std::string>& files, int8_t version) {
    GameResManager& updater = GameResManager::getInstance();
    updater.writeablePath = nimbo::files().writableDirectory();
    updater.setStatusDelegate(this);
    updater.httpPath = httpPath;
    updater.netVersion = version;
    // The counters are set before the update starts, since each finished file is measured against
    // them.
    renewNo = 0;
    renewMax = static_cast<int32_t>(files.size());
    for (const std::string& file : files) updater.setNetVersionItem(file, version);
    if (updater.needInitVersion()) updater.setLocalVersion(0);
    if (updater.filterVersion()) updater.executeUpdaing();
}

void WorldUpdater::recv_ResourceUpdate_One() {
    ++renewNo;
    // With three files, the first two reports ask for the next file and the third only logs the
    // end.
    if (renewNo < renewMax) {
        GameResManager::getInstance().executeNextUpdate();
        logLine("update", "---------------->请求下一个加载项目<----------------");
    } else {
        logLine("update", "---------------->全部加载完成<-----------------------");
    }
}

void WorldUpdater::recv_ResourceUpdate_Failed() {
    showMessageBox("error", "Error loading,reload");
    Engine::current().requestEnd();
}

}  // namespace nimbo
