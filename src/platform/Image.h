#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Picture.h"

// A picture over the node's rectangle, tinted; without a picture, a plain (optionally rounded)
// rectangle of the tint colour. A fill method shows only part of it, for rings and bars.
class Image : public Component {
public:
    enum class Fill { None, Radial, Horizontal };

    const PictureRef& GetPicture() const { return picture_; }
    void SetPicture(PictureRef picture);
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    Fill FillMethod() const { return fill_; }
    void SetFillMethod(Fill fill);
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius);
    // A blocking image stops taps from reaching the buttons under it (a dialog's backdrop).
    bool BlocksInput() const { return blocksInput_; }
    void SetBlocksInput(bool blocks) { blocksInput_ = blocks; }

    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    PictureRef picture_;
    Color color_ = Color::White();
    Fill fill_ = Fill::None;
    float fillAmount_ = 1;
    float cornerRadius_ = 0;
    bool blocksInput_ = false;
};
