#include "table_view/FlyingCard.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Tween.h"

FlyingCard* FlyingCard::CopyTo(Node* parent) const {
    const Node* self = GetNode();
    Node* copy = parent->CreateChild(self->Name());
    copy->SetSize(self->Size());
    if (const auto* picture = self->GetComponent<Image>()) {
        Image* image = copy->AddComponent<Image>();
        image->SetPicture(picture->GetPicture());
        image->SetColor(picture->GetColor());
    }
    return copy->AddComponent<FlyingCard>();
}

void FlyingCard::SetPos(Vec3 _pos, float scale, float time, std::function<void()> callback) {
    Node* node = GetNode();
    node->SetLocalScale(Vec3(0, 0, 0));
    node->SetLocalPosition({0, 0, 0});
    Sequence& flight = Tween::NewSequence();
    flight.Append(Tween::Move(node, _pos, time)).Join(Tween::Scale(node, scale, time));
    if (callback) flight.OnComplete(std::move(callback));
}
