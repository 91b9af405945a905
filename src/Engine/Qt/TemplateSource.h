/*
 * Ties a Template to its QML component without owning it.
 */
#pragma once

#include "Engine/Template.h"

#include <QPointer>
#include <QQmlComponent>

namespace Engine {

struct Template::Source {
    QPointer<QQmlComponent> Qml;
};

} // namespace Engine
