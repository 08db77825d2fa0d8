#include "platform/TextInput.h"
#include <cmath>
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Text.h"

int TextInput::CountCodePoints(const std::string& utf8) {
    int count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void TextInput::SetText(const std::string& text) {
    text_.clear();
    Type(text);
}

bool TextInput::Focused() const {
    Engine* engine = Engine::Current();
    return engine && engine->Focused() == this;
}

void TextInput::Type(const std::string& utf8) {
    // Whole characters only: a multi-byte letter is taken or left as one.
    size_t i = 0;
    while (i < utf8.size() && CountCodePoints(text_) < maxLength_) {
        size_t next = i + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
        text_.append(utf8, i, next - i);
        i = next;
    }
    Refresh();
}

void TextInput::Backspace() {
    if (text_.empty()) return;
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    text_.erase(cut);
    Refresh();
}

void TextInput::EndEdit() {
    if (Engine* engine = Engine::Current(); engine && engine->Focused() == this) {
        engine->Focus(nullptr);
        return;  // Focus(nullptr) calls back into EndEdit for the input losing focus.
    }
    Refresh();
    if (onEndEdit) onEndEdit(text_);
}

void TextInput::Update(float dt) {
    if (!Focused()) return;
    // The caret blinks twice a second; only its flips redraw the screen.
    const bool shownBefore = std::fmod(caretTime_, 1.0f) < 0.5f;
    caretTime_ += dt;
    if (shownBefore != (std::fmod(caretTime_, 1.0f) < 0.5f)) Refresh();
}

void TextInput::Refresh() {
    const bool caret = Focused() && std::fmod(caretTime_, 1.0f) < 0.5f;
    if (textView) textView->SetText(text_ + (caret ? "|" : ""));
    if (placeholderView) placeholderView->GetNode()->SetActive(text_.empty() && !Focused());
}
