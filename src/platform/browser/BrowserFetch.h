#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>
#include "platform/WebJob.h"

struct emscripten_fetch_t;

// Web requests in the page build, through the browser's fetch: the jobs and outcomes of the desktop's
// curl worker, with its rules (http and https only, a total timeout, a size cap, pictures checked before
// they are decoded). The browser runs the transfers beside the game and calls back on the game thread
// between frames; Web collects the results once per frame. TLS and redirects are the browser's own:
// it verifies certificates and follows only http and https. Private to Web.
class BrowserFetch {
public:
    BrowserFetch() = default;
    // Aborts the transfers still running; their results are never delivered.
    ~BrowserFetch();
    BrowserFetch(const BrowserFetch&) = delete;
    BrowserFetch& operator=(const BrowserFetch&) = delete;

    void Enqueue(WebJob job);
    std::vector<WebOutcome> TakeFinished();

private:
    // What the browser's callbacks are handed: the job and where its outcome goes.
    struct Transfer {
        BrowserFetch* owner;
        WebJob job;
        double startedMs;
        emscripten_fetch_t* fetch = nullptr;
    };
    static void OnSuccess(emscripten_fetch_t* fetch);
    static void OnError(emscripten_fetch_t* fetch);
    static void OnProgress(emscripten_fetch_t* fetch);
    // Ends the transfer with its outcome and lets the browser forget it.
    void Finish(emscripten_fetch_t* fetch, WebResult result);

    std::map<uint64_t, std::unique_ptr<Transfer>> running_;
    std::vector<WebOutcome> finished_;
};
