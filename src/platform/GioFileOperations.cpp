/*
 * Runs GioFileTransfer work on a worker QThread while the caller's thread runs a local event loop
 * showing a progress dialog with Cancel. Replace questions asked on the worker are carried to the
 * user-interface thread by a blocking queued call. LinkFile runs directly on the caller's thread,
 * with no dialog and no question function. Without a given asker, a message box asks.
 */
#include "platform/GioFileOperations.h"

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

#include "platform/GioFileTransfer.h"
#include "platform/ModalDialog.h"

namespace orvax {

namespace {

ReplaceAnswer AskWithMessageBox(QWidget* owner, const QString& existing) {
  QMessageBox box(QMessageBox::Question, QString(),
                  QStringLiteral("\"%1\" exists already. Replace it?").arg(QFileInfo(existing).fileName()),
                  QMessageBox::NoButton, owner);
  // The four buttons are added in this order.
  const std::pair<const char*, ReplaceAnswer> choices[] = {{"Replace", ReplaceAnswer::Replace},
                                                           {"Replace all", ReplaceAnswer::ReplaceAll},
                                                           {"Skip", ReplaceAnswer::Skip},
                                                           {"Cancel", ReplaceAnswer::Cancel}};
  std::map<QAbstractButton*, ReplaceAnswer> answers;
  for (const auto& [text, answer] : choices)
    answers[box.addButton(QString::fromLatin1(text), QMessageBox::ActionRole)] = answer;
  // The last button in the box's list is the one that Escape presses.
  QAbstractButton* cancel = box.buttons().last();
  box.setEscapeButton(cancel);
  ExecModal(box);
  const auto found = answers.find(box.clickedButton());
  // Closing the box without a button leaves clickedButton absent from the map, which answers
  // Cancel.
  return found == answers.end() ? ReplaceAnswer::Cancel : found->second;
}

}  // namespace

GioFileOperations::GioFileOperations(QWidget* owner, ReplaceQuestion ask) : owner_(owner), ask_(std::move(ask)) {
  // The default asker reads owner_ at each call, through this.
  if (!ask_) ask_ = [this](const QString& existing) { return AskWithMessageBox(owner_, existing); };
}

int GioFileOperations::TransferFile(Transfer transfer, const QString& source, const QString& destinationFolder) {
  return RunInWorker(transfer == Transfer::Copy ? QStringLiteral("Copying") : QStringLiteral("Moving"),
                     [&](GioFileTransfer& t) { return t.TransferFile(transfer, source, destinationFolder); });
}

int GioFileOperations::LinkFile(const QString& source, const QString& destinationFolder) {
  // An empty question function: a link never replaces a name, so nothing is asked.
  return GioFileTransfer({}).LinkFile(source, destinationFolder);
}

int GioFileOperations::Trash(const QStringList& paths) {
  return RunInWorker(QStringLiteral("Moving to the trash"), [&](GioFileTransfer& t) { return t.Trash(paths); });
}

int GioFileOperations::RunInWorker(const QString& title, const std::function<int(GioFileTransfer&)>& work) {
  // The worker waits for the answer while the user-interface thread asks.
  GioFileTransfer transfer([this](const QString& existing) {
    ReplaceAnswer answer = ReplaceAnswer::Cancel;
    // qApp lives on the user-interface thread, so the asker runs there while the worker blocks
    // until it returns; answer is set before it is read.
    QMetaObject::invokeMethod(
        qApp, [&] { answer = ask_(existing); }, Qt::BlockingQueuedConnection);
    return answer;
  });
  QProgressDialog progress(title, QStringLiteral("Cancel"), 0, 0, owner_);
  progress.setWindowModality(Qt::ApplicationModal);
  // With a range of 0 to 0, the bar shows only that work goes on; an operation under 400 ms shows
  // no window at all.
  progress.setMinimumDuration(400);
  QObject::connect(&progress, &QProgressDialog::canceled, [&] { transfer.Cancel(); });
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout,
                   [&] { progress.setLabelText(QStringLiteral("%1: %2 done").arg(title).arg(transfer.Finished())); });
  tick.start(100);

  int result = FileCode::Failed;
  QEventLoop loop;
  std::unique_ptr<QThread> worker(QThread::create([&] { result = work(transfer); }));
  // Queued, because finished is emitted on the worker; the posted quit still ends the loop when
  // the work ends before exec starts.
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
  worker->start();
  loop.exec();
  // The thread must have ended before the worker object and the transfer, progress and result it
  // refers to are destroyed.
  worker->wait();
  return result;
}

}  // namespace orvax
