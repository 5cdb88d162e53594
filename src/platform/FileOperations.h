#pragma once
// Copying, moving and trashing files for the user, with the answers the shell shows: 0 done,
// 2 file missing, 3 folder missing, 5 no permission, 31 any other failure, 80 a name taken by
// something that cannot be replaced, 112 disk full, 113 onto itself or into its own subtree,
// 1223 cancelled.

#include <QString>
#include <QStringList>
#include <functional>

namespace orvax {

namespace FileCode {
constexpr int Done = 0;
constexpr int FileMissing = 2;
constexpr int FolderMissing = 3;
constexpr int NoPermission = 5;
constexpr int Failed = 31;
constexpr int NameTaken = 80;
constexpr int DiskFull = 112;
constexpr int IntoItself = 113;
constexpr int Cancelled = 1223;
}  // namespace FileCode

enum class Transfer { Copy, Move };

// What an operation came to.
struct FileResult {
  int code = FileCode::Done;
  QString file;  // the path a failure concerns; "" when done
};

// What was asked of a file; Open is the opening of a document, whose failures share these codes.
enum class FileTask { Copy, Move, Link, Trash, Open };

// The sentence a failure is told by: what went wrong, the file's name (not its whole path), and
// the code after it, as in "Not enough space on the destination for "big.iso" (112)".
QString FileFailureMessage(FileTask task, const FileResult& result);

// The user's answer when a name exists at the destination already.
enum class ReplaceAnswer { Replace, ReplaceAll, Skip, Cancel };
// Asked with the destination path that exists.
using ReplaceQuestion = std::function<ReplaceAnswer(const QString& existing)>;

class FileOperations {
 public:
  virtual ~FileOperations() = default;
  // Copies or moves the file, link or folder `source` into `destinationFolder`, under its own
  // name. Never onto the source nor into its own subtree (IntoItself, nothing done); an existing
  // name is replaced only when the user says so, folders merge; links stay links; a move keeps
  // the source until all of it is at the destination; a cancel or failure removes what the
  // operation made, and only that.
  virtual FileResult TransferFile(Transfer transfer, const QString& source, const QString& destinationFolder) = 0;
  // Puts a symbolic link to `source` into `destinationFolder`, under the source's name; an
  // existing name is never replaced (NameTaken).
  virtual FileResult LinkFile(const QString& source, const QString& destinationFolder) = 0;
  // Moves each path to the trash of its volume; a path inside another of the list goes with it.
  // A volume without a trash fails the path: nothing is deleted outright. Every path is tried;
  // the answer is the first failure.
  virtual FileResult Trash(const QStringList& paths) = 0;
};

}  // namespace orvax
