#include "platform/Ui.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Text.h"

Node* Ui::Group(Node* parent, const std::string& name, Vec3 position, Vec2 size) {
    Node* node = parent->CreateChild(name);
    node->SetLocalPosition(position);
    node->SetSize(size);
    return node;
}

Image* Ui::Picture(Node* parent, const std::string& name, const std::string& picture, Vec3 position, Vec2 size) {
    Image* image = Group(parent, name, position, size)->AddComponent<Image>();
    image->SetPicture(Resources::Load(picture));
    return image;
}

Image* Ui::Box(Node* parent, const std::string& name, Color color, Vec3 position, Vec2 size, float cornerRadius) {
    Image* image = Group(parent, name, position, size)->AddComponent<Image>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    return image;
}

Text* Ui::Label(Node* parent, const std::string& name, const std::string& text, Vec3 position, Vec2 size,
                float fontSize, Color color, bool bold) {
    Text* label = Group(parent, name, position, size)->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetBold(bold);
    return label;
}

Button* Ui::LabelButton(Node* parent, const std::string& name, const std::string& picture, const std::string& caption,
                        Vec3 position, Vec2 size, float fontSize) {
    Image* image = Picture(parent, name, picture, position, size);
    Node* node = image->GetNode();
    Label(node, "Label", caption, {0, 2, 0}, {size.x - 24, size.y}, fontSize, Color::White(), true);
    return node->AddComponent<Button>();
}

Button* Ui::IconButton(Node* parent, const std::string& name, const std::string& picture, Vec3 position, Vec2 size) {
    return Picture(parent, name, picture, position, size)->GetNode()->AddComponent<Button>();
}

Button* Ui::IconOnButton(Node* parent, const std::string& name, const std::string& picture, const std::string& icon,
                         Vec3 position, Vec2 size) {
    constexpr float ICON_SHARE = 0.62f;
    Button* button = IconButton(parent, name, picture, position, size);
    Picture(button->GetNode(), "Icon", icon, {0, 0, 0}, size * ICON_SHARE);
    return button;
}

Image* Ui::Backdrop(Node* parent, const std::string& name, float alpha) {
    Image* backdrop = Box(parent, name, {0, 0, 0, alpha}, {0, 0, 0}, {Engine::CANVAS_WIDTH, Engine::CANVAS_HEIGHT});
    backdrop->SetBlocksInput(true);
    return backdrop;
}
