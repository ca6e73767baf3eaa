/*
 * Converts lengths between twips and pixels at a fixed ratio; integer division drops the
 * remainder, so 29 twips give 1 pixel.
 */
#pragma once

#include <QSize>

namespace orimanta {

inline constexpr int twipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    return twips / twipsPerPixel;
}

constexpr QSize toPixels(QSize twips)
{
    return {toPixels(twips.width()), toPixels(twips.height())};
}

constexpr int toTwips(int pixels)
{
    return pixels * twipsPerPixel;
}

} // namespace orimanta
