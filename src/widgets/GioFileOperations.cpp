/*
 * Runs copies, moves and trashing on a worker thread while the calling thread keeps handling
 * events in a local loop. A busy progress window shows after progressDelay_ and passes Cancel to
 * the transfer. When a name already exists, the worker blocks while ask_ puts the question on the
 * user-interface thread. questionParent_, shared by RunInWorker and the default question, places
 * that question above the progress window when it shows. Links run directly on the calling thread.
 */
#include "widgets/GioFileOperations.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <map>
#include <memory>

#include "widgets/ModalDialog.h"

namespace orvax {

namespace {

ReplaceAnswer AskWithMessageBox(QWidget* owner, const QString& existing) {
  QMessageBox box(QMessageBox::Question, QString(),
                  QStringLiteral("\"%1\" exists already. Replace it?").arg(QFileInfo(existing).fileName()),
                  QMessageBox::NoButton, owner);
  const std::pair<const char*, ReplaceAnswer> choices[] = {{"Replace", ReplaceAnswer::Replace},
                                                           {"Replace all", ReplaceAnswer::ReplaceAll},
                                                           {"Skip", ReplaceAnswer::Skip},
                                                           {"Cancel", ReplaceAnswer::Cancel}};
  std::map<QAbstractButton*, ReplaceAnswer> answers;
  for (const auto& [text, answer] : choices)
    answers[box.addButton(QString::fromLatin1(text), QMessageBox::ActionRole)] = answer;
  QAbstractButton* cancel = box.buttons().last();
  box.setEscapeButton(cancel);
  ExecModal(box);
  const auto found = answers.find(box.clickedButton());
  // A close without any of the four buttons leaves clickedButton outside the map, and that reads
  // as Cancel.
  return found == answers.end() ? ReplaceAnswer::Cancel : found->second;
}

}  // namespace

GioFileOperations::GioFileOperations(GioServices& gio, QWidget* owner, ReplaceQuestion ask,
                                     std::chrono::milliseconds progressDelay)
    : gio_(gio), owner_(owner), ask_(std::move(ask)), progressDelay_(progressDelay), questionParent_(owner) {
  // The default question reads questionParent_ when asked, not when built, so it follows wherever
  // RunInWorker has pointed it.
  if (!ask_) ask_ = [this](const QString& existing) { return AskWithMessageBox(questionParent_, existing); };
}

FileResult GioFileOperations::TransferFile(Transfer transfer, const QString& source, const QString& destinationFolder) {
  // The lambda captures by reference; RunInWorker returns only after the worker thread has ended,
  // so source and destinationFolder outlive it.
  return RunInWorker(transfer == Transfer::Copy ? QStringLiteral("Copying") : QStringLiteral("Moving"), source,
                     [&](FileTransfer& t) { return t.TransferFile(transfer, source, destinationFolder); });
}

FileResult GioFileOperations::LinkFile(const QString& source, const QString& destinationFolder) {
  // Linking asks no question, so it gets an empty callback and runs on the calling thread with no
  // progress window.
  const std::unique_ptr<FileTransfer> link = gio_.MakeTransfer({});
  if (!link) return {FileCode::Failed, source};
  const int code = link->LinkFile(source, destinationFolder);
  return {code, link->FailedPath()};
}

FileResult GioFileOperations::Trash(const QStringList& paths) {
  return RunInWorker(QStringLiteral("Moving to the trash"), paths.value(0),
                     [&](FileTransfer& t) { return t.Trash(paths); });
}

FileResult GioFileOperations::RunInWorker(const QString& title, const QString& concerned,
                                          const std::function<int(FileTransfer&)>& work) {
  QProgressDialog progress(title, QStringLiteral("Cancel"), 0, 0, owner_);
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setAutoClose(false);
  // The window shows by a clock of ours, which stops while a question is open: shown over the
  // question, it would take the input the question waits for, while the worker waits for the
  // answer and the progress window's Cancel with it.
  progress.reset();
  QTimer showClock;
  showClock.setSingleShot(true);
  QObject::connect(&showClock, &QTimer::timeout, &progress, &QWidget::show);
  showClock.start(progressDelay_);

  // The worker waits for the answer while the user-interface thread asks.
  const std::unique_ptr<FileTransfer> transfer = gio_.MakeTransfer([&](const QString& existing) {
    ReplaceAnswer answer = ReplaceAnswer::Cancel;
    // This runs on the worker thread, and the blocking queued call makes it wait until the
    // user-interface thread, spinning loop below, has asked and filled answer.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
          // remainingTime is -1 once the clock has fired, so only a window not yet shown has its
          // clock resumed; with a 400 ms delay and a question at 150 ms, the window appears 250 ms
          // after the answer.
          const int left = showClock.remainingTime();
          showClock.stop();
          questionParent_ = progress.isVisible() ? static_cast<QWidget*>(&progress) : owner_;
          answer = ask_(existing);
          questionParent_ = owner_;
          if (left >= 0) showClock.start(left);
        },
        Qt::BlockingQueuedConnection);
    return answer;
  });
  if (!transfer) return {FileCode::Failed, concerned};
  QObject::connect(&progress, &QProgressDialog::canceled, [&] { transfer->Cancel(); });
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout,
                   [&] { progress.setLabelText(QStringLiteral("%1: %2 done").arg(title).arg(transfer->Finished())); });
  tick.start(100);

  int code = FileCode::Failed;
  QEventLoop loop;
  std::unique_ptr<QThread> worker(QThread::create([&] { code = work(*transfer); }));
  // Queued, so quit is posted to this thread; a worker that finishes before loop.exec starts still
  // ends the loop once it runs.
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
  worker->start();
  loop.exec();
  // wait ensures the thread has fully returned before transfer, progress and the clocks it refers
  // to are destroyed.
  worker->wait();
  return {code, code == FileCode::Done ? QString() : transfer->FailedPath()};
}

}  // namespace orvax
