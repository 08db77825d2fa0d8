#include "platform/WebWorker.h"

#include <utility>
#include <curl/curl.h>
#include "platform/Log.h"
#include "platform/WebTransfer.h"

namespace {

// Never cleaned up: curl_global_cleanup is not thread-safe and the process may still be exiting with
// a worker around, so the one initialisation lasts as long as the process.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("libcurl could not be initialised");
    });
}

}  // namespace

WebWorker::WebWorker() {
    InitialiseCurlOnce();
    thread_ = std::thread([this] { Run(); });
}

WebWorker::~WebWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void WebWorker::Enqueue(WebJob job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<WebOutcome> WebWorker::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void WebWorker::Run() {
    for (;;) {
        WebJob job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        WebOutcome outcome = Serve(job);
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(outcome));
    }
}

WebOutcome WebWorker::Serve(const WebJob& job) const {
    WebOutcome outcome{job.id, WebTransfer::Fetch(job.url, job.limits, stop_), {}};
    if (job.picture && outcome.result.ok) outcome.DecodeBody(job.limits);
    return outcome;
}
