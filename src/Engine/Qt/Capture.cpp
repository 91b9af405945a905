#include "Engine/Capture.h"

#include "Engine/Qt/Host.h"
#include "Engine/Qt/Items.h"

#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

namespace Engine {

std::shared_ptr<Texture> Capture(const Object& object) {
    QQuickItem* item = ItemOf(object);
    if (!item || !item->window()) {
        return nullptr;
    }

    // In the software renderer a copy of another item is blank at its first drawing, which must not be the grab's.
    item->window()->grabWindow();

    const QSize size = item->size().toSize();
    const auto grab = item->grabToImage(size);
    if (!grab) {
        return nullptr;
    }

    // A grab is served by the window's next drawing, and this draws it now.
    item->window()->grabWindow();
    if (grab->image().isNull()) {
        return nullptr;
    }
    // On a dense display the grab may come back larger than asked.
    return ToTexture(grab->image().scaled(size).convertToFormat(QImage::Format_RGB32));
}

std::shared_ptr<Texture> CaptureScreen() {
    return ToTexture(Host::Current().Window().grabWindow());
}

} // namespace Engine
