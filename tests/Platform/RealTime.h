#pragma once

#include "Support/EngineTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

/// For what follows the real clock: sockets and video. Handles events, and steps a frame now and then, until the
/// condition holds. The deadline only keeps a failure from hanging.
[[nodiscard]] inline bool RunUntil(Support::EngineTest& test, const std::function<bool()>& condition) {
    QTimer wakeUp;
    wakeUp.start(20);
    for (const QDeadlineTimer deadline(30'000); !condition() && !deadline.hasExpired(); test.Step()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return condition();
}
