#pragma once
// Counts the atomic replacements of one file of a folder from the watch's start: every write
// renames a finished copy over the file.

#include <sys/inotify.h>
#include <unistd.h>

#include <string>

namespace orvax::testing {

class CommitWatch {
 public:
  CommitWatch(const std::string& folder, std::string name)
      : name_(std::move(name)), watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (watch_ >= 0) inotify_add_watch(watch_, folder.c_str(), IN_MOVED_TO);
  }
  ~CommitWatch() {
    if (watch_ >= 0) close(watch_);
  }
  CommitWatch(const CommitWatch&) = delete;
  CommitWatch& operator=(const CommitWatch&) = delete;

  // The replacements since the last call (since the start at the first); -1 when nothing could be watched.
  int Commits() {
    if (watch_ < 0) return -1;
    alignas(inotify_event) char buffer[8192];
    int commits = 0;
    for (ssize_t length; (length = read(watch_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0 && name_ == event->name) ++commits;
        at += sizeof(inotify_event) + event->len;
      }
    }
    return commits;
  }

 private:
  std::string name_;
  int watch_;
};

}  // namespace orvax::testing
