/*
 * Converts between Qt images and engine textures, and loads, decodes and encodes pictures. The two
 * sides store rows in opposite order, so Flipped() and ToTexture() reverse them on the way out and
 * in. Decode() answers unusable bytes with null, whereas Sprite::FromSource() takes an emoji or a
 * URL, shares textures between callers and throws when nothing can be loaded.
 */
#include "Engine/Qt/Items.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QUrl>

#include <map>

namespace Engine {
namespace {

/// A copy with the rows in the other order.
QImage Flipped(const Texture& texture, RectInt region) {
    // The region's first pixel: in a texture 64 wide, a region at (8, 2) starts at index 2 * 64 +
    // 8 = 136. The stride is that of the whole texture, so each row step skips the pixels beside
    // the region.
    const Color32* corner = &texture.GetPixels()[static_cast<std::size_t>(region.Y) * texture.GetWidth() + region.X];
    const auto stride = static_cast<qsizetype>(texture.GetWidth()) * static_cast<qsizetype>(sizeof(Color32));
    // The wrapping QImage merely points at the texture's pixels; copy() gives the result its own.
    QImage copy =
        QImage(reinterpret_cast<const uchar*>(corner), region.Width, region.Height, stride, QImage::Format_RGBA8888)
            .copy();
    copy.mirror();
    return copy;
}

std::string Encode(const Texture& texture, const char* format, int quality) {
    QBuffer output;
    if (!Flipped(texture, {0, 0, texture.GetWidth(), texture.GetHeight()}).save(&output, format, quality)) {
        throw std::runtime_error(std::string("Cannot encode a picture as ") + format);
    }
    return output.data().toStdString();
}

QImage DrawEmoji(const QString& emoji) {
    // The font holds bitmaps of one size only; at this pixel size they are drawn unscaled.
    constexpr int kFontSize = 109;
    constexpr int kSide = 136;

    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFont font("Noto Color Emoji");
    font.setPixelSize(kFontSize);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextDontClip, emoji);
    return image;
}

} // namespace

QImage ToImage(const Sprite& sprite) {
    return Flipped(*sprite.GetTexture(), sprite.GetRegion());
}

std::shared_ptr<Texture> ToTexture(const QImage& image, FilterMode filter) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    auto texture = std::make_shared<Texture>(rgba.width(), rgba.height(), filter);
    for (int y = 0; y < rgba.height(); ++y) {
        const auto* row = reinterpret_cast<const Color32*>(rgba.constScanLine(rgba.height() - 1 - y));
        texture->SetPixels({0, y, rgba.width(), 1}, {row, row + rgba.width()});
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, int maxSide) {
    QBuffer input;
    input.setData(bytes.data(), static_cast<int>(bytes.size()));
    QImageReader reader(&input);
    reader.setAutoTransform(true);

    // An SVG document can name files to draw, so bytes from outside are never read as one.
    const QSize size = reader.format().startsWith("svg") ? QSize() : reader.size();
    // The size is known before the pixels are decoded, so an oversized picture is refused early. A
    // size that the reader cannot tell counts as empty and is refused too.
    if (size.isEmpty() || size.width() > maxSide || size.height() > maxSide) {
        return nullptr;
    }
    const QImage image = reader.read();
    return image.isNull() ? nullptr : ToTexture(image);
}

std::string Texture::EncodeToPng() const {
    return Encode(*this, "PNG", -1);
}

std::string Texture::EncodeToJpeg() const {
    return Encode(*this, "JPEG", 95);
}

Sprite Sprite::FromSource(const std::string& source) {
    // Weak pointers, so a texture is shared while something uses it and is loaded again after the
    // last user lets go.
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    if (source.empty()) {
        return {};
    }
    auto texture = loaded[source].lock();
    if (!texture) {
        const QString text = QString::fromStdString(source);
        // A colon marks a URL; other text is drawn as an emoji. A URL that is not a local file
        // yields no path and ends in the exception below.
        const QImage image = text.contains(':') ? QImage(QUrl(text).toLocalFile()) : DrawEmoji(text);
        if (image.isNull()) {
            throw std::runtime_error("Cannot load the picture " + source);
        }
        loaded[source] = texture = ToTexture(image, FilterMode::Smooth);
    }
    return texture;
}

} // namespace Engine
