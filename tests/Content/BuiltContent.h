/*
 * Gives the content tests their access to the built content: paths, whole files as bytes, the
 * parsed title data and the picture ids listed in it.
 */
#pragma once

#include <QFile>
#include <nlohmann/json.hpp>

inline QString ContentPath(const QString& name) {
    return CONTENT_DIR "/" + name;
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // Throwing here stops a test at once, where empty bytes would fail later and less clearly.
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read " + path.toStdString());
    }
    return file.readAll();
}

inline nlohmann::json TitleData() {
    return nlohmann::json::parse(ReadBytes(ContentPath("title-data.json")).toStdString());
}

// The pattern ids of the catalogue and the books.
inline std::vector<int> ListedIds() {
    const nlohmann::json data = TitleData();
    // Repeated ids are kept, so that a test can compare this length with the number of distinct
    // ids.
    std::vector<int> ids;
    for (const auto& category : data.at("Categories_New").at("CategoryData")) {
        ids.insert(ids.end(), category.at("Items").begin(), category.at("Items").end());
    }
    for (const auto& book : data.at("BooksList").at("Books")) {
        ids.insert(ids.end(), book.at("ImageIds").begin(), book.at("ImageIds").end());
    }
    return ids;
}
