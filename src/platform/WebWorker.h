#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "platform/WebJob.h"

// The one thread that performs web requests, one at a time in order. Private to Web.
class WebWorker {
public:
    // Initialises libcurl (once per process, before any worker thread exists) and starts the thread.
    WebWorker();
    // Cancels the request in flight, drops the queued ones and joins the thread.
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    void Enqueue(WebJob job);
    std::vector<WebOutcome> TakeFinished();

private:
    void Run();
    WebOutcome Serve(const WebJob& job) const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<WebJob> jobs_;
    std::vector<WebOutcome> finished_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};
