#pragma once
#include <cstdint>
#include <string>
#include "platform/Resources.h"
#include "platform/Web.h"

// A request as the one that runs it sees it (the curl worker, or the browser's fetch): no callbacks and
// no owners, which stay with Web on the game thread.
struct WebJob {
    uint64_t id = 0;
    std::string url;
    Web::Limits limits;
    bool picture = false;
};

// A finished request, waiting for the game thread to collect it.
struct WebOutcome {
    uint64_t id = 0;
    WebResult result;
    DecodedImage image;  // picture requests only

    // Turns a picture request's body into pixels (decoding is the slow part of a picture; only making
    // the texture has to wait for the game thread), scaled at once to the request's fit so the full-size
    // pixels are gone before the picture waits. A body that is no picture fails the outcome.
    void DecodeBody(const Web::Limits& limits);
};
