#pragma once
// The file side of the INI store: finds files without regard to letter case, keeps a parsed copy
// of each file that is checked against the file once per turn of the application's event loop
// (so changes by anyone are seen by the next event, and thousands of reads in one handler cost one
// look at the file), and replaces files atomically. Off the application's thread, or without an
// event loop, every call checks the file. Only regular files are read, up to
// the INI file's read limit: anything else fails without being opened.

#include <sys/types.h>

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ini/AtomicFile.h"
#include "ini/IniDocument.h"

namespace orvax {

struct IniEdit {
  QString section;
  QString key;
  QString value;
};

class IniStore {
 public:
  enum class Status {
    Ok,        // read: found; write: stored
    NotFound,  // read: no such file, section or key
    Failed,    // the file system refused (unreadable file, read-only folder, full disk)
    Invalid,   // write: names or value that cannot be one INI line
    Denied,    // write: the file's own permissions forbid us to write it
  };

  Status Read(const QString& file, const QString& section, const QString& key, QString& value);
  // Every key of a section at once, as IniDocument::VisitKeys gives them: one look at the file for
  // a section of thousands of keys. A missing section is NotFound.
  Status ReadSection(const QString& file, const QString& section, const IniDocument::KeyVisitor& visit);

  // Applies the edits in order and commits them with one atomic replacement of the file: the
  // result is the same as writing them one by one. A file the write creates gets `access`.
  Status Write(const QString& file, const std::vector<IniEdit>& edits, NewFileAccess access = NewFileAccess::Shared);

  // Files were changed outside every store by this program itself (a file written directly, a tool
  // it ran and waited for): the next read of each file looks at it again, inside this turn too.
  static void LookAgain();

  // Why the last call that returned Failed or Denied did, in a few words for a message: "not a
  // regular file", "larger than 64 MB", "read-only", or the system's own words.
  const QString& FaultText() const { return fault_; }

 private:
  struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    long long ctimeNs = 0;
    bool operator==(const Identity&) const = default;
  };
  struct Cached {
    Identity identity;
    std::optional<quint64> checkedInTurn;   // the event loop's turn in which `identity` was last compared
    std::unique_ptr<IniDocument> document;  // writes edit it in place; a failed write drops it
  };

  // The current document of `path`; null with `status` set when there is none.
  IniDocument* Load(const QString& file, const std::string*& path, Status& status);
  IniDocument* LoadPath(const std::string& path, Status& status);
  void Remember(const std::string& path, Identity identity, std::unique_ptr<IniDocument> document);
  static bool CheckedThisTurn(const Cached& cached);
  const std::string& ExactPath(const QString& file);

  std::unordered_map<std::string, Cached> cache_;
  QString fault_;
  // The same few files are asked for over and over: keep the last name's conversion.
  QString lastFile_;
  std::string lastPath_;
  std::string resolvedPath_;
};

}  // namespace orvax
