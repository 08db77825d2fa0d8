#include "platform/WebJob.h"

#include "platform/ImageShrinker.h"

void WebOutcome::DecodeBody(const Web::Limits& limits) {
    const std::vector<uint8_t> bytes(result.body.begin(), result.body.end());
    result.body.clear();
    image = ImageShrinker::Fit(Resources::Decode(bytes), limits.fitWidth, limits.fitHeight);
    if (!image.Valid()) {
        result.ok = false;
        result.error = "not a picture";
    }
}
