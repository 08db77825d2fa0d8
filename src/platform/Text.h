#pragma once
#include <string>
#include <vector>
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Renderer.h"

// One line of text in the node's rectangle, vertically centred. The one markup the game uses colours
// a span: "<color=yellow>+ 500</color>" (named colours or #rrggbb).
class Text : public Component {
public:
    struct Span {
        std::string text;
        Color color;
    };

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    TextAlign Align() const { return align_; }
    void SetAlign(TextAlign align);
    // A text too wide for its rectangle is drawn smaller until it fits.
    void SetShrinkToFit(bool shrink);
    // A text too wide for its rectangle (after any shrinking) is cut at a character and ends in "…",
    // so it never runs into its neighbours. For texts without colour markup.
    void SetEllipsis(bool ellipsis);

    // The text split into coloured spans, markup removed.
    static std::vector<Span> ParseMarkup(const std::string& text, Color baseColor);

    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    std::string text_;
    float fontSize_ = 28;
    bool bold_ = false;
    bool shrinkToFit_ = true;
    bool ellipsis_ = false;
    Color color_ = Color::White();
    TextAlign align_ = TextAlign::Center;
};
