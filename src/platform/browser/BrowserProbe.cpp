#include "platform/browser/BrowserProbe.h"

#include <emscripten/emscripten.h>
#include "platform/Engine.h"
#include "platform/Node.h"

const BrowserProbe::Position& BrowserProbe::NodePosition(const char* path) {
    static Position position;
    position = {};
    Engine* engine = Engine::Current();
    if (engine == nullptr) return position;
    for (const Node* root : {engine->ScreenRoot(), engine->PersistentRoot()}) {
        const Node* node = root != nullptr ? root->Find(path) : nullptr;
        if (node == nullptr || !node->ActiveInHierarchy()) continue;
        const Vec3 centre = node->Position();
        position = {1, centre.x, centre.y};
        break;
    }
    return position;
}

// The page reads the three numbers at the returned address.
extern "C" EMSCRIPTEN_KEEPALIVE const BrowserProbe::Position* pocket_holdem_node_position(const char* path) {
    return &BrowserProbe::NodePosition(path);
}
