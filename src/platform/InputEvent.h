#pragma once
#include <string>
#include "platform/Vec2.h"

enum class Key { None, F, C, R, Escape, Backspace, Enter, Other };

// One input event in canvas units (origin at the canvas centre, y up), as the backend reports it.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, Text, Quit, WillEnterBackground,
                      DidEnterForeground };
    Type type = Type::PointerMove;
    Vec2 position;
    Key key = Key::None;
    std::string text;  // UTF-8, for Type::Text
};
