#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include "platform/Component.h"
#include "platform/Web.h"

class Image;
class Node;
class Text;
struct PromoEntry;

// The view of one promotion entry: its picture, its caption, and the link a press opens. Everything
// in it comes from the web, so the picture and the link are used only when they are web addresses.
class PromoEntryView : public Component {
public:
    // A template of the entry view: makes a fresh entry under `parent` and returns its component.
    using Prefab = std::function<PromoEntryView*(Node* parent)>;

    // The picture of one entry is small; anything bigger or slower is not worth the wait.
    static constexpr WebLimits ICON_LIMITS{5000, 10000, 256 * 1024};
    // A caption is one short line; longer outside text is cut (at a whole character).
    static constexpr size_t MAX_TITLE_CHARS = 40;

    Image* icon = nullptr;  // shows the layout's placeholder until the picture arrives, and when it fails
    Text* title = nullptr;
    std::string url;

    // Shows the caption and keeps the link at once; the picture follows when it has been fetched.
    void Init(const PromoEntry& model);
    // Bound to the entry's button.
    void OnClick();

    static std::string CutToChars(const std::string& utf8, size_t maxChars);

private:
    void LoadIcon(const std::string& address);
};
