#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/update/SkDownloadFiles.h"
#include "platform/Singleton.h"

namespace nimbo {

struct SkBinData;

/// Called on the main thread. A delegate detaches itself from the updater when it ends.
class GameResManagerDelegate {
public:
    virtual ~GameResManagerDelegate();

    /// With `progress` the two numbers are the current file's bytes; otherwise they are 0.
    virtual void downloadingStatus(DownloadStatus, double /*total*/, double /*done*/) {}
};

/// A screen that follows the fetch file by file: each report is logged and becomes one call of its kind.
class GameResFollower : public GameResManagerDelegate {
public:
    void downloadingStatus(DownloadStatus status, double total, double done) final;

protected:
    /// The current file's bytes so far, of `total`.
    virtual void recv_ResourceUpdate_Loading(double /*total*/, double /*done*/) {}
    virtual void recv_ResourceUpdate_One() = 0;
    virtual void recv_ResourceUpdate_Failed() = 0;
};

/// Fetches the announced files that are newer than "version.bin" records, one after another, into the writable
/// directory. The caller starts each: `filterVersion`, `executeUpdaing`, then `executeNextUpdate` as a file finishes.
class GameResManager : public Singleton<GameResManager>, SkDownloadFilesDelegate, SkDownloadStatusDelegate {
public:
    GameResManager();
    ~GameResManager() override;

    std::string writeablePath;  ///< Ends in "/"; the engine's writable directory to begin with.
    std::string httpPath;       ///< A file's name is appended to it.
    float netVersion = 0;

    /// Null is ignored.
    void setStatusDelegate(GameResManagerDelegate* delegate);
    /// Does nothing when another has taken its place.
    void detachDelegate(const GameResManagerDelegate* delegate);
    /// A name keeps the version that it was first announced with.
    void setNetVersionItem(const std::string& name, float version);

    /// True when there is no "version.bin"; otherwise it is read.
    bool needInitVersion();
    /// Saves "version.bin".
    void setLocalVersion(float version);
    float localVersion() const { return localVersion_; }

    /// Queues what must be fetched, and tells whether there is any.
    bool filterVersion();
    /// How many files that was.
    int getDownloadingCount() const { return downloadingCount_; }
    /// Starts on the first file; false when none is queued.
    bool executeUpdaing();
    /// Records the finished file and starts on the next. After the last it gives false, and only then is the
    /// announced version saved as the local one.
    bool executeNextUpdate();

    /// A fetched file that turned out unusable: it is no longer recorded, and the local version falls back, so that the
    /// next start fetches it again. Saves "version.bin".
    void forgetFile(const std::string& name);

    /// Aborts any transfer.
    void clearDownloadingFileHandle();
    /// Also saves the record of the files that did arrive.
    void clearWhenDownloadingFailed();

    void readLocalVersionConfigureFile();
    void writeLocalVersionConfigureFile() const;

    /// A cache of tables by name. No table is loaded by name alone, so adding one gives null.
    SkBinData* addSkBinData(const std::string& /*name*/) { return nullptr; }
    SkBinData* getSkBinData(const std::string& name) const;
    bool deleteSkBinData(const std::string& name);
    void clearSkBinDatas();

private:
    using Versions = std::map<std::string, float>;

    void downloadingProgress(int id, const std::string& file, double total, double done) override;
    void downloadingStatus(DownloadStatus status) override;
    std::string versionFile() const;

    GameResManagerDelegate* delegate_ = nullptr;
    std::map<std::string, std::unique_ptr<SkBinData>> dataCache_;
    int downloadIndex_ = 0;
    int downloadingCount_ = 0;
    float localVersion_ = 0;
    Versions localVersions_;
    Versions netVersions_;
    /// Each with the version that it will be recorded under.
    Versions pending_;
    std::string current_;
    SkDownloadFiles downloader_;
};

}  // namespace nimbo
