#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace Engine {

/// The QML declaration that puts a component on the item around it. Its other properties are the component's fields.
class Attach : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString type MEMBER _type)
    Q_PROPERTY(bool enabled MEMBER _enabled)
    /// For a control that also serves programs which do not link the component: there it is left out.
    Q_PROPERTY(bool optional MEMBER _optional)

public:
    /// Runs create, then makes, binds, wakes and enables the components that it declared.
    /// Throws when a declaration is faulty; none of the components has woken then.
    static void Adopting(const std::function<void()>& create);

    /// The same for declarations that QML made on its own, as a Repeater does when its model changes.
    static void AdoptStrays();

private:
    class DeclaredFields;

    static void AdoptFrom(std::size_t first);

    void classBegin() override;
    void componentComplete() override;

    [[noreturn]] void Fail(const QString& problem) const;

    QString _type;
    bool _enabled = true;
    bool _optional = false;
    QPointer<QQuickItem> _host;
};

} // namespace Engine
