#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace Engine {

/// Moves QML's animations with the game's frames, so that the window is drawn once a frame and tests own the time.
class AnimationClock : public QAnimationDriver {
public:
    AnimationClock();
    ~AnimationClock() override;

    void Advance(double seconds);

private:
    qint64 elapsed() const override { return static_cast<qint64>(_seconds * 1000); }
    void start() override;

    double _seconds = 0;
    QVariantAnimation _keepAlive;
};

} // namespace Engine
