/*
 * Blends two pictures pixel by pixel into a new one and leaves both sources as they were.
 */
#include "util/ImageHelper.h"

#include "util/Prelude.h"

namespace KorvelithGo::ImageHelper {
namespace {

Color Over(Color top, Color bottom) {
    const float showing = bottom.a * (1 - top.a);
    const float alpha = top.a + showing;
    // Colours are weighted by alpha, then divided by the total: alpha 0.5 over 1 gives an even
    // mix. A total of zero would divide by zero.
    return alpha > 0 ? ((top * top.a + bottom * showing) * (1 / alpha)).WithAlpha(alpha) : colors::clear;
}

} // namespace

Picture AlphaBlend(const Picture& aBottom, const Picture& aTop) {
    if (aBottom.Size() != aTop.Size()) throw std::logic_error("AlphaBlend only works with two equal sized images");
    Picture blend(aTop.Size());
    for (int y = 0; y < blend.Size().y; ++y)
        for (int x = 0; x < blend.Size().x; ++x)
            blend.Set(x, y, Over(aTop.At(x, y), aBottom.At(x, y)));
    return blend;
}

} // namespace KorvelithGo::ImageHelper
