/*
 * Shows the toolkit's modal message and input boxes, each titled with the application's name when
 * no title is given.
 */
#include "platform/StockDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace orvax {
namespace {

QString TitleOrAppName(const QString& title) {
  return title.isEmpty() ? QApplication::applicationName() : title;
}

}  // namespace

void QtStockDialogs::Message(const QString& text, const QString& title, MessageIcon icon) {
  // Any other icon, MessageIcon::None included, shows no icon.
  QMessageBox box(icon == MessageIcon::Critical      ? QMessageBox::Critical
                  : icon == MessageIcon::Information ? QMessageBox::Information
                                                     : QMessageBox::NoIcon,
                  TitleOrAppName(title), text, QMessageBox::Ok);
  box.exec();
}

std::optional<QString> QtStockDialogs::Input(const QString& prompt, const QString& title, const QString& initial) {
  bool ok = false;
  QString answer = QInputDialog::getText(nullptr, TitleOrAppName(title), prompt, QLineEdit::Normal, initial, &ok);
  // Cancelling or closing the box leaves ok false, and the text is dropped. An accepted empty
  // answer stays distinct from a cancel.
  if (!ok) return std::nullopt;
  return answer;
}

}  // namespace orvax
