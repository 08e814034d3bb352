// The screen-saver hold over a session bus, against a stand-in for the desktop's screen-saver
// service. Runs where a session bus exists (ctest runs it under dbus-run-session).
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QStringList>

#include "frontends/qt/screen_saver.h"

namespace tw::testing {
namespace {

class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  QStringList calls;

 public slots:
  Q_SCRIPTABLE uint Inhibit(const QString& application, const QString& reason) {
    calls << QStringLiteral("Inhibit %1: %2").arg(application, reason);
    return 42;
  }
  Q_SCRIPTABLE void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }
};

TEST(QtScreenSaverBus, HoldsTheScreenSaverOffWithInhibitAndGivesItBack) {
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
    GTEST_SKIP() << "no session bus (ctest runs this under dbus-run-session)";
  QDBusConnection bus = QDBusConnection::sessionBus();
  ASSERT_TRUE(bus.isConnected());
  FakeScreenSaver service;
  ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &service,
                                 QDBusConnection::ExportScriptableSlots));
  ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
  {
    qt::ScreenSaverHold hold;
    hold.SetActive(false);
    EXPECT_FALSE(hold.active());
    EXPECT_TRUE(hold.held_on_bus());
    hold.SetActive(false);  // held already: no second hold
    hold.SetActive(true);
    EXPECT_TRUE(hold.active());
    EXPECT_FALSE(hold.held_on_bus());
    hold.SetActive(false);
  }  // a hold still in force is given back at the end
  EXPECT_EQ(service.calls, (QStringList{"Inhibit Tallwick: Oral exam countdown", "UnInhibit 42",
                                        "Inhibit Tallwick: Oral exam countdown", "UnInhibit 42"}));
  bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
  bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
}

}  // namespace
}  // namespace tw::testing

#include "screen_saver_bus_test.moc"
