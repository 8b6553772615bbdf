/*
 * Downloads a file into a temporary neighbour of its target and renames it once complete, either
 * on a worker thread or on the caller's. The worker touches no delegate itself: it posts its
 * progress and its end to the main thread, where each report first checks the stop flag it shares
 * with the downloader. stopThread raises that flag, which makes the curl callback abort the
 * transfer and silences reports still waiting. The blocking variant calls its delegate directly.
 */
#include "core/update/SkDownloadFiles.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "core/net/CurlHandle.h"
#include "engine/services/MainThread.h"
#include "platform/Log.h"

namespace nimbo {

namespace {

// An HTTP error page can arrive as a perfectly good transfer, so the response code is tested as
// well: 404 fails, 200 passes.
constexpr long firstErrorCode = 400;
constexpr long mostRedirects = 20;

// Holds the flag by reference, which works because stopThread joins the worker before it replaces
// the flag.
struct Watcher {
    const std::atomic<bool>& stopped;
    std::function<void(double total, double done)> progress;
    std::pair<curl_off_t, curl_off_t> reported{0, 0};
};

/// Anything but 0 aborts the transfer.
int onProgress(void* data, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t) {
    auto* watcher = static_cast<Watcher*>(data);
    if (!watcher || watcher->stopped) return 1;
    // curl calls back even when nothing has moved, so only a changed pair is passed on: 1000/0,
    // 1000/0, 1000/400 gives two reports. Starting from 0/0 also hides the calls made before
    // anything is known.
    if (std::exchange(watcher->reported, {total, done}) != std::pair(total, done)) {
        watcher->progress(static_cast<double>(total), static_cast<double>(done));
    }
    return 0;
}

bool transfer(const std::string& url, std::FILE* target, Watcher watcher) {
    const CurlHandle handle = makeTransfer(url);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, target);
    // Progress callbacks are off by default in curl; without this onProgress would not run and the
    // stop flag would go unseen.
    curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFODATA, &watcher);
    curl_easy_setopt(handle.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_AUTOREFERER, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(handle.get(), CURLOPT_FILETIME, 1L);
    return curl_easy_perform(handle.get()) == CURLE_OK && responseCodeOf(handle) < firstErrorCode;
}

}  // namespace

SkDownloadFiles::~SkDownloadFiles() {
    stopThread();
}

void SkDownloadFiles::detachNewThreadForDownloadFileViaHttp(int id, std::string url, std::string path) {
    stopThread();
    // The thread uses this, so it must be joined before the object goes. Its reports copy the path
    // and the numbers, because they may run after the thread has ended.
    worker_ = std::thread([this, id, url = std::move(url), path = std::move(path)] {
        const DownloadResult result = downloadFile(
            url, path, [&](double total, double done) { post([=, this] { reportProgress(id, path, total, done); }); });
        postStatus(result == DownloadResult::fetched ? DownloadStatus::finished : DownloadStatus::failed);
    });
}

// The order matters: stopThread leaves a fresh flag, and a status posted before it would be
// silenced.
void SkDownloadFiles::refuse() {
    stopThread();
    postStatus(DownloadStatus::failed);
}

void SkDownloadFiles::stopThread() {
    *stopped_ = true;
    // Must not run on the worker, which cannot join itself. Destroying or overwriting a thread
    // that is still joinable would end the program.
    if (worker_.joinable()) worker_.join();
    // A new flag instead of a reset: reports already queued hold the old one, which stays raised,
    // while the next transfer starts with a lowered one.
    stopped_ = std::make_shared<std::atomic<bool>>(false);
}

DownloadResult SkDownloadFiles::downloadFileViaHttp(int id, const std::string& url, const std::string& path) {
    const DownloadResult result =
        downloadFile(url, path, [&](double total, double done) { reportProgress(id, path, total, done); });
    if (delegate) delegate->downloadStatus(id, path, result);
    return result;
}

DownloadResult SkDownloadFiles::downloadFile(const std::string& url, const std::string& path, Progress progress) const {
    logLine("update", "open file ={}", path);
    const std::string partial = path + ".download";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) {
        logLine("update", "error opening file: {}", std::generic_category().message(errno));
        return DownloadResult::fileNotOpened;
    }

    const bool transferred = transfer(url, file, {*stopped_, std::move(progress)});
    // Closed whatever the transfer's outcome, and checked, because buffered bytes may reach the
    // disk only now and a full disk can show up here.
    const bool written = std::fclose(file) == 0;
    if (transferred && written && std::rename(partial.c_str(), path.c_str()) == 0) return DownloadResult::fetched;
    std::remove(partial.c_str());
    return DownloadResult::transferFailed;
}

void SkDownloadFiles::reportProgress(int id, const std::string& path, double total, double done) const {
    if (delegate) delegate->downloadingProgress(id, path, total, done);
}

void SkDownloadFiles::postStatus(DownloadStatus status) {
    post([this, status] {
        if (statusDelegate) statusDelegate->downloadingStatus(status);
    });
}

// The flag is captured by shared pointer and tested before the report runs, since the report may
// use a downloader that is gone by then. Nothing follows the call, so a report may delete the
// downloader.
void SkDownloadFiles::post(std::function<void()> report) const {
    postToMainThread([stopped = stopped_, report = std::move(report)] {
        if (!*stopped) report();
    });
}

}  // namespace nimbo
