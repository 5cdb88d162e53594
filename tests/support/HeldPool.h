#pragma once
// Keeps every worker of the application's thread pool busy until destroyed, so that work handed to
// the pool meanwhile waits unstarted.

#include <QSemaphore>
#include <QThreadPool>

namespace orvax::testing {

class HeldPool {
 public:
  HeldPool() {
    QThreadPool* pool = QThreadPool::globalInstance();
    workers_ = pool->maxThreadCount();
    for (int i = 0; i < workers_; ++i) {
      pool->start([this] {
        started_.release();
        release_.acquire();
      });
    }
    started_.acquire(workers_);
  }
  ~HeldPool() {
    release_.release(workers_);
    QThreadPool::globalInstance()->waitForDone();
  }
  HeldPool(const HeldPool&) = delete;
  HeldPool& operator=(const HeldPool&) = delete;

 private:
  int workers_ = 0;
  QSemaphore started_;
  QSemaphore release_;
};

}  // namespace orvax::testing
