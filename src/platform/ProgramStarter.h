#pragma once
// Starts programs the shell hands off to (the desktop's settings tools) without waiting for them.

#include <QString>
#include <QStringList>

namespace orvax {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts `program` (found on PATH) with exactly these arguments, never through a shell, and
  // returns at once; false when it could not be started.
  virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
};

// QProcess::startDetached in the user's home folder.
class DetachedStarter : public ProgramStarter {
 public:
  bool StartDetached(const QString& program, const QStringList& arguments) override;
};

}  // namespace orvax
