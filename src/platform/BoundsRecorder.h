#pragma once
#include "platform/CanvasBox.h"
#include "platform/Renderer.h"

// A renderer that paints nothing and notes the box its drawing would cover: the engine learns from it
// where a node lands on screen without drawing it. Text is measured by the real renderer.
class BoundsRecorder : public Renderer {
public:
    explicit BoundsRecorder(Renderer& measurer) : measurer_(measurer) {}

    void Reset() { box_ = {}; }
    const CanvasBox& Box() const { return box_; }

    void DrawPicture(const Picture& picture, const CanvasRect& rect, Color tint) override;
    void DrawPictureRadial(const Picture& picture, const CanvasRect& rect, Color tint, float amount) override;
    void DrawPictureHorizontal(const Picture& picture, const CanvasRect& rect, Color tint, float amount) override;
    void DrawRect(const CanvasRect& rect, Color color, float cornerRadius) override;
    void DrawTextRun(const std::string& utf8, Vec2 origin, float fontSize, bool bold, Color color) override;
    Vec2 MeasureText(const std::string& utf8, float fontSize, bool bold) override;
    void SetClip(const CanvasBox*) override {}
    void Clear(const CanvasBox&) override {}

private:
    void Add(const CanvasRect& rect);

    Renderer& measurer_;
    CanvasBox box_;
};
