/*
 * Declares the scene graph item that shows pictures in QML. The sprite can be set directly or
 * through source, and both paths meet in SetSprite(). Painting turns it into a texture that the
 * item's node owns, while Provider lends that texture to shader effects.
 */
#pragma once

#include "Engine/Qt/Items.h"

#include <QPointer>
#include <QQuickItem>
#include <QSGTextureProvider>

namespace Engine {

/// The QML item that shows a Sprite, or feeds it to a ShaderEffect.
class Picture : public QQuickItem, private Trackable {
    Q_OBJECT
    /// An emoji, or the URL of a picture file.
    Q_PROPERTY(QString source READ GetSource WRITE SetSource NOTIFY spriteChanged)
    Q_PROPERTY(Engine::Sprite sprite READ GetSprite WRITE SetSprite NOTIFY spriteChanged)
    /// Multiplies the texels.
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    Q_PROPERTY(bool preserveAspect MEMBER _preserveAspect NOTIFY lookChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    QString GetSource() const { return _source; }
    void SetSource(const QString& source);

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite);

    bool isTextureProvider() const override { return true; }
    QSGTextureProvider* textureProvider() const override { return &_provider; }

Q_SIGNALS:
    void spriteChanged();
    void lookChanged();

private:
    struct Provider : QSGTextureProvider {
        QSGTexture* texture() const override { return Uploaded; }

        // Does not own the texture; it turns null when the scene graph node deletes it.
        QPointer<QSGTexture> Uploaded;
    };

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    void MarkStale();
    QSGTexture* Upload() const;
    QRectF DrawnRect() const;

    QString _source;
    Sprite _sprite;
    QColor _color = Qt::white;
    bool _preserveAspect = true;
    // Set by MarkStale() and cleared by updatePaintNode(), to tell new content from a new size.
    bool _stale = true;
    // Mutable because textureProvider() is const but hands out a non-const pointer.
    mutable Provider _provider;
};

} // namespace Engine
