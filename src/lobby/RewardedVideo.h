#pragma once
#include <functional>
#include <string>

class Component;

// A lobby reward paid for a rewarded video watched to the end (free coins, skipping the wheel's wait).
// The readiness query comes first so that a missing video and one closed early get their own texts.
class RewardedVideo {
public:
    static constexpr const char* NO_VIDEO_TEXT = "Can't load ads video! Hix..Hix";
    static constexpr const char* NOT_WATCHED_TEXT = "Please watch the entire video!";

    // Offers a video on behalf of `owner`. `onFailed` gets the text to show when none is ready or it was
    // not watched to the end; `onWatched` runs after a video watched to the end. The ad adapter outlives
    // screens, so neither runs once `owner` is gone.
    static void Offer(const Component& owner, std::function<void(const std::string& notice)> onFailed,
                      std::function<void()> onWatched);
};
