/*
 * Draws a Sprite as a textured node in Qt's scene graph. A new sprite, a changed look or the
 * texture's OnApplied event calls MarkStale(), which schedules updatePaintNode() and makes it
 * build a new texture through Upload(). A mere change of size schedules it without that cost. The
 * same texture is offered to shaders through _provider.
 */
#include "Engine/Qt/Picture.h"

#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Engine {
namespace {

void Multiply(QImage& image, const QColor& color) {
    const int factors[] = {color.red(), color.green(), color.blue(), color.alpha()};
    uchar* channels = image.bits();
    // Expects four bytes per pixel in the order red, green, blue, alpha, so i % 4 picks the
    // factor. A value of 200 with a factor of 128 becomes 200 * 128 / 255 = 100.
    for (qsizetype i = 0, count = image.sizeInBytes(); i < count; ++i) {
        channels[i] = static_cast<uchar>(channels[i] * factors[i % 4] / 255);
    }
}

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::lookChanged, this, &Picture::MarkStale);
}

void Picture::SetSource(const QString& source) {
    _source = source;
    try {
        SetSprite(Sprite::FromSource(source.toStdString()));
    } catch (const std::exception& error) {
        qmlWarning(this) << error.what();
    }
}

void Picture::SetSprite(const Sprite& sprite) {
    if (sprite == _sprite) {
        return;
    }
    // The subscription moves along with the sprite, and must leave the old texture before _sprite
    // is overwritten.
    if (_sprite) {
        _sprite.GetTexture()->OnApplied.RemoveAll(this);
    }
    _sprite = sprite;
    if (_sprite) {
        _sprite.GetTexture()->OnApplied.Add(this, [this] { MarkStale(); });
    }
    MarkStale();
    Q_EMIT spriteChanged();
}

void Picture::MarkStale() {
    _stale = true;
    update();
}

void Picture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

QSGNode* Picture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    // The scene graph hands its node over and takes back what is returned.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    if (!_sprite) {
        node.reset();
    } else if (!node || _stale) {
        if (!node) {
            node.reset(window()->createImageNode());
            // The node deletes its texture when another one replaces it or when the node itself
            // goes away; in the latter case the QPointer in _provider turns null.
            node->setOwnsTexture(true);
        }
        _provider.Uploaded = Upload();
        node->setTexture(_provider.Uploaded);
        node->setSourceRect(QRectF({}, _provider.Uploaded->textureSize()));
        node->setFiltering(_provider.Uploaded->filtering());
        node->setMipmapFiltering(_provider.Uploaded->mipmapFiltering());
    }
    if (node) {
        node->setRect(DrawnRect());
    }
    _stale = false;
    Q_EMIT _provider.textureChanged();
    return node.release();
}

QSGTexture* Picture::Upload() const {
    QImage image = ToImage(_sprite);
    if (_color != Qt::white) {
        Multiply(image, _color);
    }
    const bool smooth = _sprite.GetTexture()->GetFilterMode() == FilterMode::Smooth;
    // Mipmaps have to be requested when the texture is made, or the mipmap filter set below would
    // have no levels to use.
    QSGTexture* texture = window()->createTextureFromImage(image, smooth ? QQuickWindow::TextureHasMipmaps
                                                                         : QQuickWindow::CreateTextureOptions());
    texture->setFiltering(smooth ? QSGTexture::Linear : QSGTexture::Nearest);
    texture->setMipmapFiltering(smooth ? QSGTexture::Linear : QSGTexture::None);
    return texture;
}

QRectF Picture::DrawnRect() const {
    QRectF rect = boundingRect();
    if (_preserveAspect) {
        const RectInt region = _sprite.GetRegion();
        // The largest rect with the sprite's proportions, centred: a 200 by 100 region in a 300 by
        // 300 item is drawn 300 by 150, starting at y = 75.
        rect.setSize(QSizeF(region.Width, region.Height).scaled(size(), Qt::KeepAspectRatio));
        rect.moveCenter(boundingRect().center());
    }
    return rect;
}

} // namespace Engine
