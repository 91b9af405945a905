#pragma once

#include <QTranslator>

namespace Engine {

/// Keeps a language's texts installed, with English behind them.
class Translations {
public:
    /// An empty language means the system's.
    explicit Translations(const QString& language);

private:
    QTranslator _english;
    QTranslator _chosen;
};

} // namespace Engine
