#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace nimbo {

enum class DownloadStatus { progress = 0, finished = 1, failed = 2 };
enum class DownloadResult { fetched = 0, fileNotOpened = 2, transferFailed = 3 };

class SkDownloadFilesDelegate {
public:
    virtual ~SkDownloadFilesDelegate() = default;

    /// In bytes; the total is 0 while it is unknown.
    virtual void downloadingProgress(int /*id*/, const std::string& /*file*/, double /*total*/, double /*done*/) {}
    /// The end of a blocking transfer.
    virtual void downloadStatus(int /*id*/, const std::string& /*file*/, DownloadResult) {}
};

class SkDownloadStatusDelegate {
public:
    virtual ~SkDownloadStatusDelegate() = default;

    /// The end of a transfer on the worker: finished or failed, never both.
    virtual void downloadingStatus(DownloadStatus) {}
};

/// Fetches a file over HTTP. The target is replaced only by a complete file. Delegates are called on the main thread,
/// in order, and may delete the downloader; reports not yet delivered end with it.
class SkDownloadFiles {
public:
    SkDownloadFiles() = default;
    SkDownloadFiles(const SkDownloadFiles&) = delete;
    SkDownloadFiles& operator=(const SkDownloadFiles&) = delete;
    ~SkDownloadFiles();

    SkDownloadFilesDelegate* delegate = nullptr;
    SkDownloadStatusDelegate* statusDelegate = nullptr;

    /// On a worker thread, in place of any transfer under way.
    void detachNewThreadForDownloadFileViaHttp(int id, std::string url, std::string path);
    /// Ends as a failed transfer does, without trying one.
    void refuse();
    /// Aborts the transfer and waits for the worker; nothing more is reported of it.
    void stopThread();

    /// Blocks the caller.
    DownloadResult downloadFileViaHttp(int id, const std::string& url, const std::string& path);

private:
    using Progress = std::function<void(double total, double done)>;

    DownloadResult downloadFile(const std::string& url, const std::string& path, Progress progress) const;
    void reportProgress(int id, const std::string& path, double total, double done) const;
    void postStatus(DownloadStatus status);
    void post(std::function<void()> report) const;

    /// Raised to abort the transfer. Posted reports share it, and so know when the downloader has stopped or gone.
    std::shared_ptr<std::atomic<bool>> stopped_ = std::make_shared<std::atomic<bool>>(false);
    std::thread worker_;
};

}  // namespace nimbo
