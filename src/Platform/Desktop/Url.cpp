#include "Platform/Url.h"

#include <QUrl>

namespace Platform::Url {

std::string Escape(std::string_view text) {
    return QByteArrayView(text).toByteArray().toPercentEncoding().toStdString();
}

std::string FromFile(const std::string& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path)).toEncoded().toStdString();
}

} // namespace Platform::Url
