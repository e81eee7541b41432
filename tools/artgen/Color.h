/*
 * Builds and blends straight-alpha colours with channels from 0 to 1. Hex and hue constructors
 * produce the values, mix interpolates between two, and the palette constants at the end are made
 * with these same helpers.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {

// Straight (not premultiplied) colour; cairo premultiplies when it paints.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static Color hex(uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }

    // The double fmod wraps any finite hue into 0 to 360 before it picks a 60 degree sector. Hue
    // -30 becomes 330, so h is 5.5 and x is half of c; with s and v at 1 the result is (1, 0,
    // 0.5).
    static Color hsv(double hueDegrees, double s, double v, double alpha = 1.0) {
        double h = std::fmod(std::fmod(hueDegrees, 360.0) + 360.0, 360.0) / 60.0;
        double c = v * s;
        double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
        double m = v - c;
        double r = 0, g = 0, b = 0;
        if (h < 1)
            r = c, g = x;
        else if (h < 2)
            r = x, g = c;
        else if (h < 3)
            g = c, b = x;
        else if (h < 4)
            g = x, b = c;
        else if (h < 5)
            r = x, b = c;
        else
            r = c, b = x;
        return {r + m, g + m, b + m, alpha};
    }

    Color mix(const Color& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // The target carries this colour's own alpha, so lightening leaves opacity unchanged.
    Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
    Color darker(double t) const { return mix({0, 0, 0, a}, t); }
    Color alpha(double newAlpha) const { return {r, g, b, newAlpha}; }
};

namespace palette {
inline const Color kWhite{1, 1, 1, 1};
inline const Color kInk = Color::hex(0x2b1d3a);
inline const Color kGold = Color::hex(0xffc928);
inline const Color kGoldDark = Color::hex(0xc77800);
inline const Color kSilver = Color::hex(0xd8e2ec);
inline const Color kBronze = Color::hex(0xd98c4a);
inline const Color kBlush = Color::hex(0xff7fa0, 0.55);
}  // namespace palette

}  // namespace artgen
