#pragma once
// The session service over D-Bus: logind for power off, restart and the last resort of log off;
// the desktop's own session manager for log off where one runs; the freedesktop screen saver.
// Requests are sent without waiting for their answers, so a slow peer never blocks the user
// interface; only the bus daemon itself is asked and waited for, whether anyone serves the
// request's name. Power off, restart, log off and the screen saver answer false when nobody does.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

#include "platform/SessionService.h"

namespace orvax {

class DBusSessionService : public QObject, public SessionService {
 public:
  // Well-known bus names of the peers; a test may own them, or others, on a private bus.
  struct ServiceNames {
    QString login1 = QStringLiteral("org.freedesktop.login1");
    QString screenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
    QString gnomeSession = QStringLiteral("org.gnome.SessionManager");
    QString kdeShutdown = QStringLiteral("org.kde.Shutdown");
    QString ksmServer = QStringLiteral("org.kde.ksmserver");
    QString xfceSession = QStringLiteral("org.xfce.SessionManager");
  };

  struct Config {
    Config(QDBusConnection systemBus, QDBusConnection sessionBus)
        : systemBus(std::move(systemBus)), sessionBus(std::move(sessionBus)) {}
    // The machine's system and session buses, and our logind session as the login set it.
    static Config Desktop();

    QDBusConnection systemBus;
    QDBusConnection sessionBus;
    ServiceNames names;
    // Our logind session; when empty, logind is asked which session this process belongs to.
    QString sessionId;
    // How long an answer that decides the next step is awaited.
    int replyTimeoutMs = 3000;
  };

  // The desktop's buses, connected at the first request: without a session bus, connecting may
  // start one, which the shell's start need not wait for.
  DBusSessionService();
  explicit DBusSessionService(Config config);

  bool PowerOff() override;
  bool Reboot() override;
  bool LogOff() override;
  bool StartScreenSaver() override;
  bool EndsSession() const override { return loginSession_; }
  // The shell runs as the login session (its session script says so).
  void SetLoginSession(bool loginSession) { loginSession_ = loginSession; }

 private:
  using ReplyHandler = std::function<void(const QDBusMessage& reply)>;

  QDBusMessage LogindManagerCall(const QString& method) const;
  // Sends a logind manager request that needs the user's consent; false when logind is not there.
  bool AskLogindInteractively(const QString& method);
  bool AskDesktopSessionManager();
  bool TerminateOwnSession();
  void TerminateSessionAt(const QString& sessionPath);
  void SetScreenSaverActive(const QStringList& remainingPaths);

  // Sends without waiting for the answer.
  void Send(const QDBusConnection& bus, const QDBusMessage& call);
  // Sends and hands the answer, or the error standing for it, to `onReply` on this thread.
  void Send(const QDBusConnection& bus, const QDBusMessage& call, ReplyHandler onReply);

  // The buses, connected when first needed.
  Config& Buses() const;

  mutable std::optional<Config> config_;
  bool loginSession_ = false;
};

}  // namespace orvax
