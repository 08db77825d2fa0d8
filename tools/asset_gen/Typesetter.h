#pragma once
#include <map>
#include <string>
#include <tuple>
#include "Canvas.h"

typedef struct _TTF_Font TTF_Font;

struct TextOptions {
    // Pixels of outline around the glyphs, drawn in `outlineColor` under the fill.
    int outline = 0;
    Color outlineColor = Color::Black();
    // Squeezes the text horizontally to fit; 0 leaves it as wide as it is.
    float maxWidth = 0;
    float degrees = 0;
    // A soft drop shadow under everything, `shadowOffset` pixels down; none when its alpha is 0.
    Color shadow = Color::Black(0);
    float shadowOffset = 2;
};

// Text in DejaVu Sans, drawn as masks so it can be filled with gradients and outlined. Text is placed
// by the middle of its ink rather than its line box, so ranks and labels sit visually centred.
class Typesetter {
public:
    explicit Typesetter(std::string fontFolder);
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    // True when both fonts open; without them no picture with text can be drawn.
    bool Ready();
    // White glyphs on transparent; `outline` > 0 gives the glyphs grown by that many pixels.
    Canvas Mask(const std::string& text, int size, bool bold, int outline = 0);
    void Draw(Canvas& target, const std::string& text, int size, bool bold, Point at, const Paint& fill,
              const TextOptions& options = {});

private:
    TTF_Font* Font(int size, bool bold, int outline);

    std::string folder;
    bool initialised = false;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts;
};
