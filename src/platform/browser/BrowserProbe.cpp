#include "platform/browser/BrowserProbe.h"

#include <string>
#include <emscripten/emscripten.h>
#include "platform/Engine.h"
#include "platform/Node.h"

namespace {

// "RaisePanel/Slider/Handle": the first name anywhere below the root, the rest as a path below it.
const Node* FindBelow(const Node* root, const std::string& path) {
    const size_t slash = path.find('/');
    const Node* first = root->Find(path.substr(0, slash));
    if (first == nullptr || slash == std::string::npos) return first;
    return first->Find(path.substr(slash + 1));
}

}  // namespace

const BrowserProbe::Position& BrowserProbe::NodePosition(const char* path) {
    static Position position;
    position = {};
    Engine* engine = Engine::Current();
    if (engine == nullptr) return position;
    for (const Node* root : {engine->ScreenRoot(), engine->PersistentRoot()}) {
        const Node* node = root != nullptr ? FindBelow(root, path) : nullptr;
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
