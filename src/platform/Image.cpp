#include "platform/Image.h"
#include <algorithm>
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Renderer.h"

void Image::SetPicture(PictureRef picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    Engine::MarkDirty();
}

void Image::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    Engine::MarkDirty();
}

void Image::SetFillMethod(Fill fill) {
    fill_ = fill;
    Engine::MarkDirty();
}

void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    Engine::MarkDirty();
}

void Image::SetCornerRadius(float radius) {
    cornerRadius_ = radius;
    Engine::MarkDirty();
}

void Image::Draw(Renderer& renderer, const DrawState& state) {
    Node* node = GetNode();
    const Vec3 position = node->Position();
    const Vec2 scale = node->WorldScale();
    const CanvasRect rect{{position.x, position.y},
                          {node->Size().x * scale.x, node->Size().y * scale.y},
                          node->WorldRotation()};
    Color tint = color_;
    tint.a *= state.alpha;
    if (tint.a <= 0 || (fill_ != Fill::None && fillAmount_ <= 0)) return;
    if (!picture_) {
        renderer.DrawRect(rect, tint, cornerRadius_);
        return;
    }
    switch (fill_) {
        case Fill::None: renderer.DrawPicture(*picture_, rect, tint); break;
        case Fill::Radial: renderer.DrawPictureRadial(*picture_, rect, tint, fillAmount_); break;
        case Fill::Horizontal: renderer.DrawPictureHorizontal(*picture_, rect, tint, fillAmount_); break;
    }
}
