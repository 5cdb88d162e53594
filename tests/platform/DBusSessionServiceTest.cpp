#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/DBusSessionService.h"
#include "support/StderrCapture.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

using testing::StderrCapture;
using testing::TempDir;
using Calls = std::vector<std::string>;

const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kFlushPath = QStringLiteral("/flush");

// Gives the event loop of this thread turns until `done` holds; false when it never did.
bool ProcessEventsUntil(const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() > 20000) return false;
    QCoreApplication::processEvents();
    QThread::msleep(2);
  }
  return true;
}

// "<path> <interface>.<member> <signature> <arguments...>", enough to tell every request apart.
std::string Describe(const QDBusMessage& call) {
  QStringList parts{call.path(), call.interface() + '.' + call.member()};
  if (!call.signature().isEmpty()) parts << call.signature();
  for (const QVariant& argument : call.arguments()) parts << argument.toString();
  return parts.join(' ').toStdString();
}

// A D-Bus address for a socket file: bytes outside the few a D-Bus address allows are escaped.
QString UnixSocketAddress(const QString& path) {
  return QStringLiteral("unix:path=") + QUrl::toPercentEncoding(path, "/*", "~");
}

// A dbus-daemon of the test's own, owning nothing until the test asks.
class PrivateBus {
 public:
  PrivateBus() {
    dir_.Write(QStringLiteral("bus.conf"),
               "<busconfig>\n"
               "  <type>session</type>\n"
               "  <listen>" +
                   UnixSocketAddress(dir_.Path(QStringLiteral("bus"))).toStdString() +
                   "</listen>\n"
                   "  <policy context=\"default\">\n"
                   "    <allow send_destination=\"*\"/>\n"
                   "    <allow receive_sender=\"*\"/>\n"
                   "    <allow own=\"*\"/>\n"
                   "  </policy>\n"
                   "</busconfig>\n");
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + dir_.Path(QStringLiteral("bus.conf")), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address")});
    // The address is printed once the daemon listens.
    if (daemon_.waitForReadyRead(20000)) address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateBus() {
    daemon_.kill();
    daemon_.waitForFinished();
  }

  QString Address() const { return address_; }

 private:
  TempDir dir_;
  QProcess daemon_;
  QString address_;
};

// A connection of its own name, closed with the object.
class BusConnection {
 public:
  explicit BusConnection(const QString& address)
      : name_(QStringLiteral("orvax-session-test-%1").arg(++count_)),
        connection_(QDBusConnection::connectToBus(address, name_)) {}
  ~BusConnection() { QDBusConnection::disconnectFromBus(name_); }

  QDBusConnection Get() const { return connection_; }

 private:
  static inline std::atomic<int> count_ = 0;
  QString name_;
  QDBusConnection connection_;
};

// Stands for logind, the desktop's session manager and the screen saver at once: owns the names
// and serves the paths the test gives it, answers every call it receives and records it. It answers
// from a thread of its own, so that no call of the thread under test can wait on that thread.
class FakePeer {
 public:
  explicit FakePeer(const QString& address) : connection_(address) {
    recorder_.moveToThread(&thread_);
    thread_.start();
    Serve(kFlushPath);
  }
  ~FakePeer() {
    InPeerThread([this] {
      for (const QString& path : paths_) connection_.Get().unregisterObject(path);
    });
    thread_.quit();
    thread_.wait();
  }

  void Own(const QString& service) { connection_.Get().registerService(service); }
  // With every path below it.
  void Serve(const QString& path) {
    InPeerThread([&] { connection_.Get().registerVirtualObject(path, &recorder_, QDBusConnection::SubPath); });
    paths_ << path;
  }
  void Answer(const QString& method, const QVariantList& reply) { recorder_.Answer(method, reply); }
  Calls Received() const { return recorder_.Received(); }
  QString UniqueName() const { return connection_.Get().baseService(); }

 private:
  class Recorder : public QDBusVirtualObject {
   public:
    void Answer(const QString& method, const QVariantList& reply) {
      QMutexLocker lock(&mutex_);
      replies_[method] = reply;
    }
    Calls Received() const {
      QMutexLocker lock(&mutex_);
      return received_;
    }
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override {
      QMutexLocker lock(&mutex_);
      received_.push_back(Describe(call));
      connection.send(call.createReply(replies_.value(call.member())));
      return true;
    }

   private:
    mutable QMutex mutex_;
    QMap<QString, QVariantList> replies_;
    Calls received_;
  };

  // The object that answers belongs to the peer's thread, and so must its registration.
  void InPeerThread(const std::function<void()>& work) {
    QMetaObject::invokeMethod(&recorder_, work, Qt::BlockingQueuedConnection);
  }

  BusConnection connection_;
  QThread thread_;
  Recorder recorder_;
  QStringList paths_;
};

class DBusSessionServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(bus_.Address().isEmpty()) << "dbus-daemon did not start";
    ASSERT_TRUE(ours_.Get().isConnected());
  }

  // Both buses are the private one; the session is known by its id unless the test clears it.
  DBusSessionService::Config ConfigOn(const QDBusConnection& bus) {
    DBusSessionService::Config config(bus, bus);
    config.sessionId = QStringLiteral("c7");
    return config;
  }

  Calls WaitForCalls(size_t count) {
    ProcessEventsUntil([&] { return peer_.Received().size() >= count; });
    return peer_.Received();
  }

  // What the peer has received of everything sent so far over our connection: one connection
  // delivers in order, so once a marker sent now has arrived, all that went before it has too.
  Calls CallsSoFar() {
    ours_.Get().asyncCall(QDBusMessage::createMethodCall(peer_.UniqueName(), kFlushPath,
                                                         QStringLiteral("org.orvax.Test"), QStringLiteral("Flush")));
    const std::string marker = "/flush org.orvax.Test.Flush";
    Calls calls;
    const bool flushed = ProcessEventsUntil([&] {
      calls = peer_.Received();
      return !calls.empty() && calls.back() == marker;
    });
    EXPECT_TRUE(flushed) << "the flush marker never arrived";
    if (flushed) calls.pop_back();
    return calls;
  }

  PrivateBus bus_;
  FakePeer peer_{bus_.Address()};
  BusConnection ours_{bus_.Address()};
  TempDir dir_;
};

// --- Power off and restart -------------------------------------------------------------------

struct LogindAction {
  const char* name;
  bool (SessionService::*request)();
  const char* expected;
};
void PrintTo(const LogindAction& action, std::ostream* out) { *out << action.name; }

class LogindActionTest : public DBusSessionServiceTest, public ::testing::WithParamInterface<LogindAction> {};

TEST_P(LogindActionTest, AsksLogindInteractively) {
  peer_.Own(QStringLiteral("org.freedesktop.login1"));
  peer_.Serve(kLogindPath);
  DBusSessionService service(ConfigOn(ours_.Get()));

  EXPECT_TRUE((service.*GetParam().request)());

  EXPECT_EQ(CallsSoFar(), Calls{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(
    DBusSession, LogindActionTest,
    ::testing::Values(LogindAction{"PowerOff", &SessionService::PowerOff,
                                   "/org/freedesktop/login1 org.freedesktop.login1.Manager.PowerOff b true"},
                      LogindAction{"Reboot", &SessionService::Reboot,
                                   "/org/freedesktop/login1 org.freedesktop.login1.Manager.Reboot b true"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Log off ---------------------------------------------------------------------------------

struct DesktopLogout {
  const char* name;
  std::vector<const char*> owned;  // bus names of the desktop that answer
  const char* path;
  const char* expected;
};
void PrintTo(const DesktopLogout& desktop, std::ostream* out) { *out << desktop.name; }

class DesktopLogoutTest : public DBusSessionServiceTest, public ::testing::WithParamInterface<DesktopLogout> {};

TEST_P(DesktopLogoutTest, AsksOnlyTheDesktopSessionManager) {
  peer_.Own(QStringLiteral("org.freedesktop.login1"));
  peer_.Serve(kLogindPath);
  for (const char* service : GetParam().owned) peer_.Own(QString::fromUtf8(service));
  peer_.Serve(QString::fromUtf8(GetParam().path));
  DBusSessionService service(ConfigOn(ours_.Get()));

  EXPECT_TRUE(service.LogOff());

  EXPECT_EQ(CallsSoFar(), Calls{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(
    DBusSession, DesktopLogoutTest,
    ::testing::Values(DesktopLogout{"Gnome",
                                    {"org.gnome.SessionManager"},
                                    "/org/gnome/SessionManager",
                                    "/org/gnome/SessionManager org.gnome.SessionManager.Logout u 1"},
                      DesktopLogout{"Plasma", {"org.kde.Shutdown"}, "/Shutdown", "/Shutdown org.kde.Shutdown.logout"},
                      DesktopLogout{"OlderPlasma",
                                    {"org.kde.ksmserver"},
                                    "/KSMServer",
                                    "/KSMServer org.kde.KSMServerInterface.logout iii 0 0 0"},
                      // Plasma sessions that run both take the newer request.
                      DesktopLogout{"PlasmaWithBoth",
                                    {"org.kde.ksmserver", "org.kde.Shutdown"},
                                    "/Shutdown",
                                    "/Shutdown org.kde.Shutdown.logout"},
                      DesktopLogout{"Xfce",
                                    {"org.xfce.SessionManager"},
                                    "/org/xfce/SessionManager",
                                    "/org/xfce/SessionManager org.xfce.Session.Manager.Logout bb false true"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DBusSessionServiceTest, LogOffWithoutDesktopTerminatesTheKnownSession) {
  peer_.Own(QStringLiteral("org.freedesktop.login1"));
  peer_.Serve(kLogindPath);
  DBusSessionService service(ConfigOn(ours_.Get()));

  EXPECT_TRUE(service.LogOff());

  EXPECT_EQ(CallsSoFar(), Calls{"/org/freedesktop/login1 org.freedesktop.login1.Manager.TerminateSession s c7"});
}

TEST_F(DBusSessionServiceTest, LogOffWithoutSessionIdTerminatesTheSessionOfThisProcess) {
  peer_.Own(QStringLiteral("org.freedesktop.login1"));
  peer_.Serve(kLogindPath);
  peer_.Answer(QStringLiteral("GetSessionByPID"),
               {QVariant::fromValue(QDBusObjectPath("/org/freedesktop/login1/session/c9"))});
  DBusSessionService::Config config = ConfigOn(ours_.Get());
  config.sessionId.clear();
  DBusSessionService service(config);

  EXPECT_TRUE(service.LogOff());

  EXPECT_EQ(WaitForCalls(2), (Calls{"/org/freedesktop/login1 org.freedesktop.login1.Manager.GetSessionByPID u " +
                                        std::to_string(getpid()),
                                    "/org/freedesktop/login1/session/c9 org.freedesktop.login1.Session.Terminate"}));
}

// --- Screen saver ----------------------------------------------------------------------------

class ScreenSaverPathTest : public DBusSessionServiceTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreenSaverPathTest, ActivatesTheScreenSaverWhereItIsServed) {
  peer_.Own(QStringLiteral("org.freedesktop.ScreenSaver"));
  peer_.Serve(QString::fromUtf8(GetParam()));
  DBusSessionService service(ConfigOn(ours_.Get()));

  EXPECT_TRUE(service.StartScreenSaver());

  EXPECT_EQ(WaitForCalls(1), Calls{std::string(GetParam()) + " org.freedesktop.ScreenSaver.SetActive b true"});
}

INSTANTIATE_TEST_SUITE_P(DBusSession, ScreenSaverPathTest,
                         ::testing::Values("/org/freedesktop/ScreenSaver", "/ScreenSaver"), [](const auto& info) {
                           return std::string(info.param) == "/ScreenSaver" ? "Short" : "Freedesktop";
                         });

// --- Nobody answering ------------------------------------------------------------------------

class NobodyAnsweringTest : public DBusSessionServiceTest, public ::testing::WithParamInterface<bool> {};

// Every request returns, the program goes on and nothing is written to the terminal. Each answers
// that nobody took it: the shell then says so, or locks the screen by itself.
TEST_P(NobodyAnsweringTest, RequestsAreDroppedQuietly) {
  const bool busExists = GetParam();
  BusConnection noBus(UnixSocketAddress(dir_.Path(QStringLiteral("no-bus"))));
  DBusSessionService::Config config = ConfigOn(busExists ? ours_.Get() : noBus.Get());
  config.sessionId.clear();
  StderrCapture stderrCapture;
  {
    DBusSessionService service(config);

    EXPECT_FALSE(service.PowerOff());
    EXPECT_FALSE(service.Reboot());
    EXPECT_FALSE(service.LogOff());
    EXPECT_FALSE(service.StartScreenSaver());
  }
  EXPECT_EQ(stderrCapture.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(DBusSession, NobodyAnsweringTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "EmptyBus" : "NoBus"; });

}  // namespace
}  // namespace orvax
