/*
 * Swallows the window's update requests and remembers that one came, so that the scene is painted
 * only when Present sends a request of its own.
 */
#include "Support/EngineTestParts.h"

#include "Engine/Time.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QtQuick/private/qquickwindow_p.h>

namespace Support {

bool EngineTest::Parts::eventFilter(QObject*, QEvent* event) {
    if (event->isInputEvent()) {
        static_cast<QInputEvent*>(event)->setTimestamp(static_cast<quint64>(Engine::Time::RealTime() * 1000));
    }
    // IsDrawing lets the request from Present through, which would otherwise be held back too.
    const bool holdBack = event->type() == QEvent::UpdateRequest && !IsDrawing;
    NeedsDrawing = NeedsDrawing || holdBack;
    return holdBack;
}

void EngineTest::Parts::Present(int drawInterval) {
    QQuickWindow& window = Host->Window();
    // With an interval of 3, a change noted in frame 4 is drawn in frame 6.
    if (NeedsDrawing && Engine::Time::FrameCount() % drawInterval == 0) {
        const QScopedValueRollback drawing(IsDrawing, true);
        NeedsDrawing = false;
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
    } else {
        // Qt has no public way to run the layouts without drawing.
        QQuickWindowPrivate::get(&window)->polishItems();
    }
}

} // namespace Support
