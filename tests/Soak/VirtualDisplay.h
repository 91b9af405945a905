#pragma once

#include <QProcess>
#include <QStringList>

#include <cstdint>
#include <string>

namespace Soak {

/// An X server of its own, of the game window's size so that window points are screen points, with a pointer that is
/// moved and pressed as a person's would be.
class VirtualDisplay {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    struct Colour {
        int Red = 0;
        int Green = 0;
        int Blue = 0;
        friend bool operator==(const Colour&, const Colour&) = default;
    };

    /// Throws when the server does not start.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// ":N", for DISPLAY.
    const QString& Name() const { return _name; }

    /// Runs xdotool with these commands, and waits for it.
    void Pointer(const QStringList& commands) const;
    /// Starts xdotool with these commands and returns at once.
    void StartPointer(QProcess& xdotool, const QStringList& commands) const;
    void Click(int x, int y) const;

    /// A picture of the whole screen, taken now.
    class Shot {
    public:
        Colour At(int x, int y) const;

    private:
        friend class VirtualDisplay;
        std::string _bytes;
        std::size_t _start = 0;
        std::uint32_t _bytesPerLine = 0;
    };
    Shot Take() const;

private:
    QProcess _server;
    QString _name;
};

} // namespace Soak
