/*
 * Works out which announced files are out of date, has them downloaded one at a time and keeps the
 * record of files held in "version.bin". The announced items, netVersion and httpPath must be set
 * before filterVersion, which fills the pending_ queue. executeUpdaing starts the queue's first
 * entry, and executeNextUpdate takes off the finished one and starts another. Progress and ends
 * come back from downloader_ through the two private callbacks, which pass them on to delegate_ if
 * one is set.
 */
#include "core/update/GameResManager.h"

#include <cmath>
#include <filesystem>

#include "core/update/SkFileManager.h"
#include "core/util/SkBinData.h"
#include "engine/services/Files.h"
#include "platform/Log.h"

namespace nimbo {

namespace {

constexpr const char* versionFileName = "version.bin";

/// A server's list may neither leave the writable directory nor replace the client's own records.
bool mayBeFetched(const std::string& name) {
    // Normalising comes before the comparison, so that "a/../version.bin" is seen as "version.bin"
    // and refused.
    const std::string plain = std::filesystem::path(name).lexically_normal().string();
    return staysInside(name) && plain != versionFileName && plain != "option.bin" && plain != "loginsrv.bin";
}

}  // namespace

GameResManagerDelegate::~GameResManagerDelegate() {
    if (auto* updater = GameResManager::existingInstance()) updater->detachDelegate(this);
}

void GameResFollower::downloadingStatus(DownloadStatus status, double total, double done) {
    switch (status) {
        case DownloadStatus::finished:
            logLine("update", "下载成功");
            recv_ResourceUpdate_One();
            break;
        case DownloadStatus::failed:
            logLine("update", "下载失败");
            recv_ResourceUpdate_Failed();
            break;
        case DownloadStatus::progress: recv_ResourceUpdate_Loading(total, done); break;
    }
}

// The downloader reports progress and the end of a transfer through two separate pointers. Without
// the second, a screen would never learn that a file finished or failed.
GameResManager::GameResManager() : writeablePath(files().writableDirectory()) {
    downloader_.delegate = this;
    downloader_.statusDelegate = this;
}

// Defined here because the header only declares SkBinData, and the cache's unique_ptrs need the
// complete type to delete it. downloader_ is the last member and so is destroyed first, which
// joins its worker while the other members still exist.
GameResManager::~GameResManager() = default;

void GameResManager::setStatusDelegate(GameResManagerDelegate* delegate) {
    if (delegate) delegate_ = delegate;
}

void GameResManager::detachDelegate(const GameResManagerDelegate* delegate) {
    if (delegate_ == delegate) delegate_ = nullptr;
}

void GameResManager::setNetVersionItem(const std::string& name, float version) {
    netVersions_.try_emplace(name, version);
}

bool GameResManager::needInitVersion() {
    if (!SkFileManager::isExistAsFile(versionFile())) return true;
    readLocalVersionConfigureFile();
    return false;
}

void GameResManager::setLocalVersion(float version) {
    localVersion_ = version;
    writeLocalVersionConfigureFile();
}

bool GameResManager::filterVersion() {
    // Without a record the overall version is not consulted, and an empty record is written at
    // once. With one, the overall version decides first: at 1.2 recorded and 1.2 announced this
    // returns false without looking at single files.
    if (needInitVersion()) {
        localVersions_.clear();
        writeLocalVersionConfigureFile();
    } else if (!(netVersion > localVersion_)) {
        return false;
    }

    bool needed = false;
    for (const auto& [name, announced] : netVersions_) {
        const auto held = localVersions_.find(name);
        const bool isNew = held == localVersions_.end();
        // An empty name would point at the directory itself. A held file is queued only when
        // strictly older: 1.0 against 1.1 is, 1.1 against 1.1 is not.
        if (name.empty() || (!isNew && held->second >= announced)) continue;
        pending_.try_emplace(name, isNew ? announced : held->second);
        needed = true;
    }
    if (needed) {
        downloadIndex_ = 1;
        downloadingCount_ = static_cast<int>(pending_.size());
    }
    return needed;
}

bool GameResManager::executeUpdaing() {
    if (pending_.empty()) return false;

    // The map is sorted, so files go in order of name. The entry stays queued until
    // executeNextUpdate removes it, so after a failure another call tries the same file again.
    current_ = pending_.begin()->first;
    if (mayBeFetched(current_)) {
        downloader_.detachNewThreadForDownloadFileViaHttp(downloadIndex_, httpPath + current_,
                                                          writeablePath + current_);
    } else {
        // A refused name still counts as started: the failure arrives later through the delegate,
        // just as a failed transfer's would, so callers need only one way of handling it.
        downloader_.refuse();
    }
    return true;
}

bool GameResManager::executeNextUpdate() {
    clearDownloadingFileHandle();
    auto finished = pending_.extract(current_);
    // Nothing was queued under that name, for instance on a second call after the last file; the
    // saved version is then left alone.
    if (!finished) return false;
    localVersions_.insert(std::move(finished));

    if (pending_.empty()) {
        // Saved only once the queue is empty. A run cut short keeps the older version, so the next
        // filterVersion still gets past its first test.
        setLocalVersion(netVersion);
        return false;
    }
    ++downloadIndex_;
    return executeUpdaing();
}

void GameResManager::clearDownloadingFileHandle() {
    downloader_.stopThread();
}

void GameResManager::clearWhenDownloadingFailed() {
    clearDownloadingFileHandle();
    writeLocalVersionConfigureFile();
}

void GameResManager::forgetFile(const std::string& name) {
    localVersions_.erase(name);
    // At 0, any announced version above 0 passes the first test in filterVersion, and the erased
    // name then counts as new.
    localVersion_ = 0;
    writeLocalVersionConfigureFile();
}

void GameResManager::readLocalVersionConfigureFile() {
    auto file = SkFileManager::getInstance().readFileFromPath(versionFile());
    if (!file) return;

    // A version that is not a number compares as never older, and would keep every update away.
    const float recorded = file->read_float();
    if (!std::isfinite(recorded)) {
        logLine("update", "{} is damaged; every file is fetched again", versionFileName);
        return;
    }
    // Set only after the check above, so a damaged record leaves the versions in memory as they
    // were.
    localVersion_ = recorded;
    for (int32_t count = file->read_int(); count > 0; --count) {
        const std::string name = file->read_string();
        const float version = file->read_float();
        // Tested after both reads and before the insert, so an entry on which the data ran out is
        // dropped. It also ends the loop early when the count promises more than the file holds.
        if (file->exhausted()) break;
        localVersions_.try_emplace(name, version);
    }
}

// The reader depends on this order: the overall version, the number of entries, then name and
// version for each.
void GameResManager::writeLocalVersionConfigureFile() const {
    ByteArray file;
    file.write_float(localVersion_);
    file.write_int(static_cast<int32_t>(localVersions_.size()));
    for (const auto& [name, version] : localVersions_) {
        file.write_string(name);
        file.write_float(version);
    }
    SkFileManager::getInstance().saveFileToPath(versionFile(), file);
}

SkBinData* GameResManager::getSkBinData(const std::string& name) const {
    const auto found = dataCache_.find(name);
    return found == dataCache_.end() ? nullptr : found->second.get();
}

bool GameResManager::deleteSkBinData(const std::string& name) {
    return dataCache_.erase(name) > 0;
}

void GameResManager::clearSkBinDatas() {
    dataCache_.clear();
}

void GameResManager::downloadingProgress(int, const std::string&, double total, double done) {
    if (delegate_) delegate_->downloadingStatus(DownloadStatus::progress, total, done);
}

void GameResManager::downloadingStatus(DownloadStatus status) {
    if (delegate_) delegate_->downloadingStatus(status, 0, 0);
}

std::string GameResManager::versionFile() const {
    return writeablePath + versionFileName;
}

}  // namespace nimbo
