#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace tarnhill {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. Its pixels are made when first drawn or read, so a run that never draws pays nothing.
/// Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture {
public:
    /// Read when the texture is first drawn.
    bool repeat = false;
    bool mipmaps = true;

    /// `paint` must give a bitmap of this size.
    static TexturePtr Lazy(int width, int height, std::function<Bitmap()> paint);
    static TexturePtr FromBitmap(Bitmap bitmap);
    /// A side of 0 follows from the other side, or from the document when both are 0.
    static TexturePtr FromSvg(std::string document, int width = 0, int height = 0);
    /// An SVG asset such as "pictures/hud/horn.svg"; equal requests share one texture. Throws `AssetError`.
    static TexturePtr FromSvgFile(std::string_view assetPath, int width = 0, int height = 0);
    /// Frees all but the small ones among those that nothing shows any more, such as the menus' backdrop and the
    /// instructors' portraits during a level. A freed one is painted again if it is asked for again.
    static void ReleaseUnusedFiles();
    /// A PNG or JPEG file from anywhere; null when `Bitmap::Decode` refuses it.
    static TexturePtr FromImageBytes(std::string_view bytes);
    /// A transparent picture for a camera to draw into.
    static TexturePtr RenderTarget(int width, int height);
    static const TexturePtr& White();
    /// A white dot that fades towards its rim, for glows, smoke and blob shadows.
    static const TexturePtr& SoftDisc();

    Texture(int pixelsAcross, int pixelsDown, std::function<Bitmap()> painter);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    /// What a camera has drawn into the texture isn't seen here.
    const Bitmap& Pixels() const;
    /// (0, 0) is the bottom left pixel; coordinates beyond the edge read the edge.
    Color GetPixel(int x, int y) const;
    /// Replaces the picture, and the size with it.
    void SetPixels(Bitmap bitmap);

    /// The OpenGL texture, made on first use, which may change the active unit's binding. Its colours are
    /// premultiplied by alpha: blend with (ONE, ONE_MINUS_SRC_ALPHA).
    unsigned GlName() const;

    /// Like `GlName`, for a texture that nothing draws with before `UploadSoon`: a picture still to be painted is
    /// painted on another thread from `PaintSoon` on, along with the others named so.
    unsigned GlNameSoon() const;
    /// Starts painting what `GlNameSoon` named.
    static void PaintSoon();
    /// Uploads what `GlNameSoon` named, once it is painted.
    static void UploadSoon();

    /// Whether the picture is yet to be painted, and has never been drawn.
    bool WaitsToBePainted() const { return paint && !uploaded && pixels.rgba.empty() && !ahead; }
    /// On other threads, paints those of `textures` that wait to be painted, with the smaller sizes that their first
    /// `GlName` would make, so that it only has to upload them. For a pass that is about to draw them;
    /// `FinishPaintingAhead` ends it.
    static void PaintAhead(const std::vector<const Texture*>& textures);
    /// Waits for the pictures that `PaintAhead` started and drops what no `GlName` took.
    static void FinishPaintingAhead();

    /// A picture being painted on another thread.
    struct Ahead;

private:
    /// What `PaintAhead` started for this texture, once it is done; throws what painting threw.
    std::shared_ptr<Ahead> TakeAhead() const;

    int width;
    int height;
    std::function<Bitmap()> paint;
    mutable Bitmap pixels;
    mutable unsigned glName = 0;
    mutable bool uploaded = false;
    mutable std::shared_ptr<Ahead> ahead;
};

}  // namespace tarnhill
