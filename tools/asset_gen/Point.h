#pragma once
#include <cmath>

struct Point {
    float x = 0, y = 0;

    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    float Dot(Point o) const { return x * o.x + y * o.y; }
    float Length() const { return std::sqrt(x * x + y * y); }

    // The unit direction of an angle in clock degrees: 0 is 12 o'clock, growing clockwise on screen
    // (y points down). Every angle of the generator is given this way, as the wheels are laid out.
    static Point Clock(float degrees) {
        const float radians = degrees * 3.14159265f / 180.0f;
        return {std::sin(radians), -std::cos(radians)};
    }
    static Point OnCircle(Point centre, float radius, float degrees) { return centre + Clock(degrees) * radius; }
    // The other way round: this direction's clock angle, 0..360.
    float ClockDegrees() const {
        const float degrees = std::atan2(x, -y) * 180.0f / 3.14159265f;
        return degrees < 0 ? degrees + 360 : degrees;
    }
};
