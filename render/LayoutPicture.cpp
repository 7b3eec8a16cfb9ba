/*
 * Loads an embedded picture at density 1 or 2 to suit the window's scale, keeps its smoothing in
 * step with that scale, and cuts sprites from it using layout rectangles multiplied by the
 * density.
 */
#include "render/LayoutPicture.h"

#include "common/Clamp32.h"
#include "render/ResourceLoaders.h"

namespace {

int DensityFor(float scale) {
    // For example, scale 2.0 gives density 2 and scale 1.25 gives density 1.
    return scale >= 1.5f ? 2 : 1;
}

void Smooth(LayoutPicture& picture, float scale) {
    // Smoothing is off only when each texel lands on exactly one pixel, as with density 2 at scale
    // 2.
    picture.texture.setSmooth(scale != static_cast<float>(picture.density));
}

}  // namespace

bool LoadLayoutPicture(LayoutPicture& picture, float scale) {
    sf::Texture loaded;
    int density = 1;
    if (DensityFor(scale) == 2 && LoadPngResource(loaded, picture.dense)) {
        density = 2;
    } else if (!LoadPngResource(loaded, picture.normal)) {
        return false;
    }
    picture.texture.swap(loaded);
    picture.density = density;
    Smooth(picture, scale);
    return true;
}

bool ShowLayoutPictureAt(LayoutPicture& picture, float scale) {
    // When no reload is needed, or the reload fails, the old texture stays and only its smoothing
    // is updated.
    if (DensityFor(scale) != picture.density && LoadLayoutPicture(picture, scale)) {
        return true;
    }
    Smooth(picture, scale);
    return false;
}

void CutSprite(sf::Sprite& sprite, const LayoutPicture& picture, sf::IntRect layoutRect,
               float scale) {
    const int64_t density = picture.density;
    sprite.setTexture(picture.texture);
    sprite.setTextureRect(
        {ClampTo32(layoutRect.left * density), ClampTo32(layoutRect.top * density),
         ClampTo32(layoutRect.width * density), ClampTo32(layoutRect.height * density)});
    // At density 2 with the default scale 1 this is 0.5, so the sprite keeps its layout size.
    const float shown = scale / static_cast<float>(picture.density);
    sprite.setScale(shown, shown);
}
