#pragma once
#include <cstddef>
#include <functional>
#include <vector>
#include "platform/Component.h"

class Image;

// The start-up screen's controller. It loads what the game needs before the lobby opens, one piece a
// frame so that the bar shows how far it has come, and opens the lobby as soon as all is loaded, though
// never before the title has been on screen long enough to read.
class Loading : public Component {
public:
    static constexpr float MIN_SECONDS = 0.8f;
    Image* progressBar = nullptr;
    // The pieces to load, in order; set by the layout.
    std::vector<std::function<void()>> steps;

    void Start() override;
    void Update(float dt) override;

private:
    void OpenLobbyWhenReady();

    size_t loaded_ = 0;
    bool titleRead_ = false;
    bool leaving_ = false;
};
