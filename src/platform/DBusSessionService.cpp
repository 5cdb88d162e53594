#include "platform/DBusSessionService.h"

#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QVariant>

namespace orvax {
namespace {

const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kLogindSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
// Desktops have published the screen saver at either path.
const QStringList kScreenSaverPaths = {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")};

// Asks logind to let polkit question the user when the action needs consent.
constexpr bool kInteractive = true;

QDBusMessage MethodCall(const QString& service, const QString& path, const QString& interface, const QString& method,
                        const QVariantList& arguments = {}) {
  QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
  call.setArguments(arguments);
  return call;
}

// Each desktop's request to end the session at once, without a confirmation dialog of its own:
// the user has already chosen log off in the shell.
QList<QDBusMessage> DesktopLogoutCalls(const DBusSessionService::ServiceNames& names) {
  return {
      MethodCall(names.gnomeSession, QStringLiteral("/org/gnome/SessionManager"),
                 QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Logout"),
                 {QVariant::fromValue(uint(1))}),  // mode 1: no confirmation
      MethodCall(names.kdeShutdown, QStringLiteral("/Shutdown"), QStringLiteral("org.kde.Shutdown"),
                 QStringLiteral("logout")),
      // confirm 0: do not ask; type 0: log out only; mode 0: the default scheduling
      MethodCall(names.ksmServer, QStringLiteral("/KSMServer"), QStringLiteral("org.kde.KSMServerInterface"),
                 QStringLiteral("logout"), {0, 0, 0}),
      // show_dialog false, allow_save true
      MethodCall(names.xfceSession, QStringLiteral("/org/xfce/SessionManager"),
                 QStringLiteral("org.xfce.Session.Manager"), QStringLiteral("Logout"), {false, true}),
  };
}

bool HasOwner(const QDBusConnection& bus, const QString& service) {
  const QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
  return daemon && daemon->isServiceRegistered(service).value();
}

bool Failed(const QDBusMessage& reply) { return reply.type() != QDBusMessage::ReplyMessage; }

}  // namespace

DBusSessionService::Config DBusSessionService::Config::Desktop() {
  Config config(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
  config.sessionId = qEnvironmentVariable("XDG_SESSION_ID");
  return config;
}

DBusSessionService::DBusSessionService() = default;

DBusSessionService::DBusSessionService(Config config) : config_(std::move(config)) {}

DBusSessionService::Config& DBusSessionService::Buses() const {
  if (!config_) config_ = Config::Desktop();
  return *config_;
}

bool DBusSessionService::PowerOff() { return AskLogindInteractively(QStringLiteral("PowerOff")); }

bool DBusSessionService::Reboot() { return AskLogindInteractively(QStringLiteral("Reboot")); }

// The desktop's session manager closes the applications in order and saves what they hold;
// logind would only end the session's processes, so it is the last resort.
bool DBusSessionService::LogOff() { return AskDesktopSessionManager() || TerminateOwnSession(); }

// Where no screen saver is served, xdg-screensaver would only blank the screen, not lock it: the
// caller locks by itself.
bool DBusSessionService::StartScreenSaver() {
  if (!HasOwner(Buses().sessionBus, Buses().names.screenSaver)) return false;
  SetScreenSaverActive(kScreenSaverPaths);
  return true;
}

QDBusMessage DBusSessionService::LogindManagerCall(const QString& method) const {
  return MethodCall(Buses().names.login1, kLogindPath, kLogindManager, method);
}

bool DBusSessionService::AskLogindInteractively(const QString& method) {
  if (!HasOwner(Buses().systemBus, Buses().names.login1)) return false;
  QDBusMessage call = LogindManagerCall(method);
  call << kInteractive;
  Send(Buses().systemBus, call);
  return true;
}

bool DBusSessionService::AskDesktopSessionManager() {
  for (const QDBusMessage& call : DesktopLogoutCalls(Buses().names)) {
    if (HasOwner(Buses().sessionBus, call.service())) {
      Send(Buses().sessionBus, call);
      return true;
    }
  }
  return false;
}

bool DBusSessionService::TerminateOwnSession() {
  if (!HasOwner(Buses().systemBus, Buses().names.login1)) return false;
  if (!Buses().sessionId.isEmpty()) {
    QDBusMessage call = LogindManagerCall(QStringLiteral("TerminateSession"));
    call << Buses().sessionId;
    Send(Buses().systemBus, call);
    return true;
  }
  QDBusMessage lookUp = LogindManagerCall(QStringLiteral("GetSessionByPID"));
  lookUp << uint(getpid());
  Send(Buses().systemBus, lookUp, [this](const QDBusMessage& reply) {
    if (Failed(reply) || reply.arguments().isEmpty()) return;
    TerminateSessionAt(reply.arguments().constFirst().value<QDBusObjectPath>().path());
  });
  return true;
}

void DBusSessionService::TerminateSessionAt(const QString& sessionPath) {
  if (sessionPath.isEmpty()) return;
  Send(Buses().systemBus, MethodCall(Buses().names.login1, sessionPath, kLogindSession, QStringLiteral("Terminate")));
}

// Tries the paths in order; the first that answers without an error has taken the request.
void DBusSessionService::SetScreenSaverActive(const QStringList& remainingPaths) {
  if (remainingPaths.isEmpty()) return;
  const QDBusMessage call = MethodCall(Buses().names.screenSaver, remainingPaths.constFirst(), kScreenSaverInterface,
                                       QStringLiteral("SetActive"), {true});
  Send(Buses().sessionBus, call, [this, remainingPaths](const QDBusMessage& reply) {
    if (Failed(reply)) SetScreenSaverActive(remainingPaths.mid(1));
  });
}

void DBusSessionService::Send(const QDBusConnection& bus, const QDBusMessage& call) { bus.asyncCall(call); }

void DBusSessionService::Send(const QDBusConnection& bus, const QDBusMessage& call, ReplyHandler onReply) {
  const QDBusPendingCall pending = bus.asyncCall(call, Buses().replyTimeoutMs);
  if (pending.isFinished()) {  // refused before it left, as when there is no bus at all
    onReply(pending.reply());
    return;
  }
  auto* watcher = new QDBusPendingCallWatcher(pending, this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, onReply = std::move(onReply)] {
    watcher->deleteLater();
    onReply(watcher->reply());
  });
}

}  // namespace orvax
