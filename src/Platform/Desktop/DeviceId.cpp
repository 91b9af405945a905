/*
 * Gives the id stored in a file, or makes a random one and stores it. A new id is returned only
 * after its file is committed, so that the next run finds the same one.
 */
#include "Platform/Desktop/DeviceId.h"

#include "Engine/Files.h"

#include <QRandomGenerator>
#include <QSaveFile>

#include <array>

namespace Platform::Desktop {

std::string ReadOrCreateDeviceId(const std::string& file) {
    if (Engine::Files::Exists(file)) {
        const QByteArray stored = QByteArray::fromStdString(Engine::Files::Read(file)).trimmed();
        if (!stored.isEmpty()) {
            return stored.toStdString();
        }
    }

    // Four numbers of 32 bits are 16 bytes, which give 32 hexadecimal digits.
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->generate(random.begin(), random.end());
    const QByteArray id = QByteArray(reinterpret_cast<const char*>(random.data()), sizeof(random)).toHex();

    // The bytes go to a temporary file that takes the final name at the commit, so an interrupted
    // run leaves no half id. The permissions come before the write, so that the id is not readable
    // by others even for a moment.
    QSaveFile out(QString::fromStdString(file));
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(id + '\n') < 0 || !out.commit()) {
        throw std::runtime_error("Cannot write " + file + ": " + out.errorString().toStdString());
    }
    return id.toStdString();
}

} // namespace Platform::Desktop
