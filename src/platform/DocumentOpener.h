#pragma once
// Opens a file as a double click on it would: a program is started, a trusted desktop launcher
// launched, any other document handed to the program the desktop associates with its type. Failures answer the codes
// the shell shows: 2 file missing, 3 folder missing, 5 no permission, 31 nothing could open it or it did not start.

#include <QString>

namespace orvax {

namespace OpenCode {
constexpr int Done = 0;
constexpr int FileMissing = 2;
constexpr int FolderMissing = 3;
constexpr int NoPermission = 5;
constexpr int NoOpener = 31;
}  // namespace OpenCode

enum class DocumentKind { Program, Launcher, Document };

struct OpenPlan {
  int code;           // OpenCode::Done when `kind` says how to open it
  DocumentKind kind;  // only meaningful with Done
};

// How `path` would be opened, read from the file itself: a regular file that the user may execute
// and that starts with an ELF header or "#!" is a program (a text with an execute bit is a
// document); a trusted ".desktop" file (IsTrustedLauncher) is a launcher, any other a document. A missing file answers
// FileMissing, or FolderMissing when its folder is missing too; an unreadable one NoPermission.
OpenPlan PlanOpening(const QString& path);

class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  // Starts the opening and returns at once with an OpenCode.
  virtual int Open(const QString& path) = 0;
};

class GioServices;

// Programs start detached with no arguments in "/"; launchers and documents through GIO, a
// document with the default program for its type (NoOpener when there is none).
class DesktopOpener : public DocumentOpener {
 public:
  explicit DesktopOpener(GioServices& gio) : gio_(gio) {}
  int Open(const QString& path) override;

 private:
  GioServices& gio_;
};

}  // namespace orvax
