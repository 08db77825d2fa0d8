#pragma once
#include "Canvas.h"

class AssetFolder;
class Typesetter;

// Buttons, panels, badges and widgets of the game's screens. Every picture is painted at the size the
// layouts draw it, so nothing is blurred by scaling up.
class UiPainter {
public:
    explicit UiPainter(Typesetter& type) : type(type) {}

    static Canvas Button(Color light, Color dark);
    static Canvas RoundButton();
    static Canvas Panel(int width, int height);
    static Canvas Banner();
    static Canvas Status();
    static Canvas NamePlate();
    static Canvas Ring();
    Canvas DealerBadge();
    Canvas WinBadge();
    Canvas FoldMark();
    static Canvas SliderTrack();
    static Canvas SliderFill();
    static Canvas SliderHandle();
    static Canvas InputField();
    static Canvas Placeholder();
    Canvas NotifyDot();

    void PaintAll(AssetFolder& out);

private:
    Typesetter& type;
};
