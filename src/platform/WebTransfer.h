#pragma once
#include <atomic>
#include <string>
#include "platform/Web.h"

// One web request through libcurl with the game's safety settings: http and https only (redirects
// too), at most 3 redirects, timeouts, a size cap, TLS verified. Runs on the web worker.
class WebTransfer {
public:
    // Blocks until the answer is in, the request fails, or `stop` turns true (then "cancelled").
    static WebResult Fetch(const std::string& url, const Web::Limits& limits, const std::atomic<bool>& stop);
};
