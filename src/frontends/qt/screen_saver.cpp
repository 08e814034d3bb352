#include "frontends/qt/screen_saver.h"

#include <QFileInfo>
#include <QString>

#ifdef TALLWICK_QT_DBUS
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#endif

namespace tw::qt {

namespace {

#ifdef TALLWICK_QT_DBUS
constexpr int kBusTimeoutMs = 1000;  // a slow service must not freeze the countdown

// A session bus that exists: asking libdbus without one could start a bus of its own.
bool SessionBusPresent() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

QDBusInterface* ScreenSaverService() {
  if (!SessionBusPresent()) return nullptr;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return nullptr;
  static QDBusInterface* service = [&bus] {
    auto* s = new QDBusInterface(QStringLiteral("org.freedesktop.ScreenSaver"),
                                 QStringLiteral("/org/freedesktop/ScreenSaver"),
                                 QStringLiteral("org.freedesktop.ScreenSaver"), bus);
    s->setTimeout(kBusTimeoutMs);
    return s;
  }();
  return service;
}
#endif

}  // namespace

ScreenSaverHold::ScreenSaverHold() = default;

ScreenSaverHold::~ScreenSaverHold() {
  // The session releases a hold when our connection closes; giving it back here is tidier.
  if (cookie_ != 0) SetActive(true);
}

void ScreenSaverHold::SetActive(bool active) {
  active_ = active;
#ifdef TALLWICK_QT_DBUS
  if (!active && cookie_ == 0) {
    if (QDBusInterface* service = ScreenSaverService()) {
      const QDBusReply<std::uint32_t> reply = service->call(
          QStringLiteral("Inhibit"), QStringLiteral("Tallwick"), QStringLiteral("Oral exam countdown"));
      if (reply.isValid()) cookie_ = reply.value();
    }
  } else if (active && cookie_ != 0) {
    if (QDBusInterface* service = ScreenSaverService())
      service->call(QStringLiteral("UnInhibit"), cookie_);
    cookie_ = 0;
  }
#endif
}

}  // namespace tw::qt
