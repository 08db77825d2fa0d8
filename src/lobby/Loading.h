#pragma once
#include "platform/Component.h"

class Image;

// The start-up screen's controller: it shows the loading bar filling for three seconds of game time,
// then opens the lobby.
class Loading : public Component {
public:
    static constexpr float SECONDS = 3;
    Image* progressBar = nullptr;

    void Start() override;
    void Update(float dt) override;

private:
    float elapsed_ = 0;
};
