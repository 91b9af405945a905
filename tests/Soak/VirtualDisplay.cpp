/*
 * Runs an Xvfb server for as long as the object lives and works it through command-line tools:
 * xdotool moves and presses the pointer, xwd copies the screen. The constructor returns only once
 * the server has named its display, since each tool is pointed at that name through its
 * environment. A picture is checked once when taken and then keeps its own bytes, so reading
 * pixels starts no further process.
 */
#include "Soak/VirtualDisplay.h"

#include <QProcessEnvironment>

#include <stdexcept>

namespace Soak {

namespace {

// Changes a copy, so the test process itself keeps its own DISPLAY.
QProcessEnvironment OnDisplay(const QString& name) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", name);
    return environment;
}

std::uint32_t BigEndianWord(const std::string& bytes, std::size_t index) {
    // Without the step through unsigned char, a byte above 127 could turn negative and fill the
    // upper bits of the word.
    const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])); };
    const std::size_t at = 4 * index;
    return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
}

} // namespace

VirtualDisplay::VirtualDisplay() {
    // With -displayfd the server picks a free display itself and names it once it takes connections.
    _server.start(
        "Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(kWidth).arg(kHeight), "-nolisten", "tcp"});
    if (!_server.waitForStarted()) {
        throw std::runtime_error("Xvfb does not start");
    }
    // Output may arrive in pieces, so this waits for a whole line, up to ten seconds for each
    // piece.
    while (!_server.canReadLine()) {
        if (!_server.waitForReadyRead(10000)) {
            throw std::runtime_error("Xvfb names no display");
        }
    }
    // The line "99" with its newline becomes ":99".
    _name = ":" + QString::fromUtf8(_server.readLine()).trimmed();
}

VirtualDisplay::~VirtualDisplay() {
    _server.terminate();
    // The server gets five seconds to end by itself before it is killed.
    if (!_server.waitForFinished(5000)) {
        _server.kill();
        _server.waitForFinished();
    }
}

void VirtualDisplay::Pointer(const QStringList& commands) const {
    QProcess xdotool;
    StartPointer(xdotool, commands);
    // Returns only when the commands have run, so a caller may look at the screen next.
    if (!xdotool.waitForFinished(60000) || xdotool.exitCode() != 0) {
        throw std::runtime_error("xdotool failed: " + commands.join(' ').toStdString());
    }
}

// Does not wait for the end. The caller must keep the QProcess alive meanwhile, because destroying
// it kills the tool.
void VirtualDisplay::StartPointer(QProcess& xdotool, const QStringList& commands) const {
    xdotool.setProcessEnvironment(OnDisplay(_name));
    xdotool.start("xdotool", commands);
    if (!xdotool.waitForStarted()) {
        throw std::runtime_error("xdotool does not start");
    }
}

void VirtualDisplay::Click(int x, int y) const {
    Pointer({"mousemove", QString::number(x), QString::number(y), "click", "1"});
}

VirtualDisplay::Shot VirtualDisplay::Take() const {
    QProcess xwd;
    xwd.setProcessEnvironment(OnDisplay(_name));
    xwd.start("xwd", {"-root", "-silent"});
    if (!xwd.waitForFinished(30000) || xwd.exitCode() != 0) {
        throw std::runtime_error("xwd failed");
    }
    Shot shot;
    shot._bytes = xwd.readAllStandardOutput().toStdString();
    // The header is 25 words, then the window's name and the colour map of 12 bytes an entry.
    constexpr std::size_t kHeaderWords = 25, kColourEntry = 12;
    // The length is tested first, so that the header words can be read at all.
    if (shot._bytes.size() < 4 * kHeaderWords || BigEndianWord(shot._bytes, 7) != 0 ||
        BigEndianWord(shot._bytes, 11) != 32) {
        throw std::runtime_error("xwd gave no picture of 32 bits a pixel, least significant byte first");
    }
    shot._bytesPerLine = BigEndianWord(shot._bytes, 12);
    // Word 0 is the header's length with the name included. With 107 there and 256 colours, the
    // pixels start at 107 + 12 * 256 = 3179.
    shot._start = BigEndianWord(shot._bytes, 0) + kColourEntry * BigEndianWord(shot._bytes, 19);
    // This lets At read any row of the window without a check of its own.
    if (shot._bytes.size() < shot._start + std::size_t{shot._bytesPerLine} * kHeight) {
        throw std::runtime_error("xwd's picture is cut short");
    }
    return shot;
}

// The point must lie inside the window. With 2160 bytes a line, (10, 2) is 2 * 2160 + 4 * 10 =
// 4360 bytes past the start, where blue comes first, then green and red.
VirtualDisplay::Colour VirtualDisplay::Shot::At(int x, int y) const {
    const std::size_t at = _start + std::size_t{_bytesPerLine} * y + 4 * x;
    const auto byte = [&](std::size_t offset) { return static_cast<int>(static_cast<unsigned char>(_bytes[offset])); };
    return {.Red = byte(at + 2), .Green = byte(at + 1), .Blue = byte(at)};
}

} // namespace Soak
