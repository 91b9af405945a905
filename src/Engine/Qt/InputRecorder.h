#pragma once

#include <QObject>

namespace Engine {

/// An event filter on the window that notes the pointer for Input, whichever item goes on to take the event.
class InputRecorder : public QObject {
public:
    InputRecorder();

private:
    bool eventFilter(QObject* window, QEvent* event) override;
};

} // namespace Engine
