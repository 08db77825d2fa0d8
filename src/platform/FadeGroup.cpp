#include "platform/FadeGroup.h"
#include <algorithm>
#include "platform/Engine.h"

void FadeGroup::SetAlpha(float alpha) { Engine::SetShown(GetNode(), alpha_, std::clamp(alpha, 0.0f, 1.0f)); }
