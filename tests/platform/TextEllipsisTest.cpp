#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/Node.h"
#include "platform/Text.h"

namespace {
// Every character (not byte) is 10 units wide at any size: enough to tell where a text is cut.
class MeasuringRenderer : public Renderer {
public:
    std::vector<std::string> drawn;

    void DrawPicture(const Picture&, const CanvasRect&, Color) override {}
    void DrawPictureRadial(const Picture&, const CanvasRect&, Color, float) override {}
    void DrawPictureHorizontal(const Picture&, const CanvasRect&, Color, float) override {}
    void DrawRect(const CanvasRect&, Color, float) override {}
    void SetClip(const CanvasBox*) override {}
    void Clear(const CanvasBox&) override {}
    void DrawTextRun(const std::string& utf8, Vec2, float, bool, Color) override { drawn.push_back(utf8); }
    Vec2 MeasureText(const std::string& utf8, float, bool) override {
        float characters = 0;
        for (const char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return {10 * characters, 20};
    }
};

std::string Drawn(const std::string& text, bool ellipsis) {
    Node root("root");
    Node* label = root.CreateChild("label");
    label->SetSize({100, 30});
    auto* view = label->AddComponent<Text>();
    view->SetShrinkToFit(false);
    view->SetEllipsis(ellipsis);
    view->SetText(text);
    MeasuringRenderer renderer;
    view->Draw(renderer, {});
    return renderer.drawn.empty() ? "" : renderer.drawn.front();
}
}  // namespace

TEST(TextEllipsis, ATextTooWideIsCutAtACharacterAndEndsInAnEllipsis) {
    const struct {
        const char* what;
        std::string text;
        std::string drawn;
    } cases[] = {
        {"fits", "Blackjack", "Blackjack"},
        {"exactly fits", "0123456789", "0123456789"},
        {"too long", "Blackjack Tournament", "Blackjack\u2026"},
        {"a space before the cut goes", "Good Day Out", "Good Day\u2026"},
        {"letters of two bytes", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u2026"},
        {"Chinese", "\u5fb7\u5dde\u6251\u514b\u5927\u8d5b\u51a0\u519b\u9526\u6807\u8d5b",
         "\u5fb7\u5dde\u6251\u514b\u5927\u8d5b\u51a0\u519b\u9526\u2026"},
    };
    for (const auto& c : cases) EXPECT_EQ(Drawn(c.text, true), c.drawn) << c.what;
    EXPECT_EQ(Drawn("Blackjack Live", false), "Blackjack Live") << "without the option a text is drawn whole";
}
