#include "Apps/Game/QuitOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <sys/eventfd.h>

#include <csignal>

namespace Apps {

void QuitOnSignal() {
    // A handler may call nothing of Qt, so it only makes this descriptor readable.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    static QSocketNotifier* const notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, qApp);

    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        notifier->setEnabled(false);
        QCoreApplication::exit(0);
    });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(signal, [](int) { eventfd_write(wakeUp, 1); });
    }
}

} // namespace Apps
