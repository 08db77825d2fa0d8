#pragma once
#include <cstddef>
#include <string>
#include "lobby/PromoEntryView.h"
#include "platform/Component.h"
#include "platform/Vec3.h"
#include "platform/Web.h"

class Node;
struct PromoDocument;

// The promotion list: downloads a small JSON document when its screen opens and shows one entry view
// per record. A failed download hides the panel for good; the rest of the screen never waits for it.
class PromoList : public Component {
public:
    // The document is a short list; a bigger or slower answer is not a promotion list.
    static constexpr WebLimits DOCUMENT_LIMITS{5000, 10000, 64 * 1024};

    // Filled by the layout.
    std::string url;
    PromoEntryView::Prefab entryTemplate;
    Node* parentTran = nullptr;  // the container of the entry views
    Node* panel = nullptr;       // the whole panel, shown or hidden
    // The row the entries form, centred in the container: the offset from one entry to the next.
    Vec3 entryStep;
    // As many entries as the panel has room for; each one also costs a picture download.
    size_t maxEntries = 6;

    void ProcessJson(const std::string& jsonString);

    void Start() override;

private:
    void OnDocument(const WebResult& result);
    // Returns how many entries it shows.
    size_t ShowEntries(const PromoDocument& data);
};
