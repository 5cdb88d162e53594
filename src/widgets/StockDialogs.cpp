/*
 * Dialogs shown through Qt Widgets with a dark look. DarkPalette builds the colours around an
 * accent, and the constructor installs the Fusion style and that palette for the whole
 * application. Each box is made on the stack, filled, run through ExecModal and read back once it
 * closes. An empty title falls back to the application's name.
 */
#include "widgets/StockDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QStyleFactory>

#include "widgets/ModalDialog.h"

namespace orvax {
namespace {

// Only an empty title is replaced; a title made of blanks is kept as given.
QString TitleOrAppName(const QString& title) { return title.isEmpty() ? QApplication::applicationName() : title; }

const QColor kGlass(12, 16, 22);
const QColor kWell(5, 7, 11);
const QColor kText(222, 232, 244);
const QColor kDisabledText(110, 120, 135);
const QColor kDefaultAccent(64, 178, 255);

}  // namespace

QPalette DarkPalette(const QColor& accent) {
  QPalette palette;
  // Every surface shares the glass colour; only Base, under text fields, is the darker well.
  for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase, QPalette::ToolTipBase}) {
    palette.setColor(role, kGlass);
  }
  palette.setColor(QPalette::Base, kWell);
  for (const auto role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText, QPalette::BrightText}) {
    palette.setColor(role, kText);
  }
  // Disabled text is dimmed for these three roles only; tooltip and bright text keep the light
  // colour when disabled.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, kDisabledText);
  }
  palette.setColor(QPalette::Highlight, accent);
  palette.setColor(QPalette::HighlightedText, kWell);
  palette.setColor(QPalette::Link, accent);
  palette.setColor(QPalette::Light, accent.lighter(130));
  palette.setColor(QPalette::Midlight, kGlass.lighter(160));
  palette.setColor(QPalette::Mid, kGlass.lighter(140));
  palette.setColor(QPalette::Dark, kWell);
  palette.setColor(QPalette::Shadow, Qt::black);
  return palette;
}

QtStockDialogs::QtStockDialogs() {
  // The palette is set after the style, since switching style can put back the style's own
  // colours.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  SetAccent(kDefaultAccent);
}

void QtStockDialogs::SetAccent(const QColor& accent) { QApplication::setPalette(DarkPalette(accent)); }

void QtStockDialogs::Message(const QString& text, const QString& title, MessageIcon icon) {
  // MessageIcon::None, and any value other than the two named, maps to no icon.
  QMessageBox box(icon == MessageIcon::Critical      ? QMessageBox::Critical
                  : icon == MessageIcon::Information ? QMessageBox::Information
                                                     : QMessageBox::NoIcon,
                  TitleOrAppName(title), text, QMessageBox::Ok);
  ExecModal(box);
}

std::optional<QString> QtStockDialogs::Input(const QString& prompt, const QString& title, const QString& initial) {
  QInputDialog box;
  box.setWindowTitle(TitleOrAppName(title));
  box.setLabelText(prompt);
  box.setTextValue(initial);
  if (ExecModal(box) != QDialog::Accepted) return std::nullopt;
  return box.textValue();
}

bool QtStockDialogs::AskYesNo(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Question, TitleOrAppName(title), text, QMessageBox::Yes | QMessageBox::No);
  // Enter and Escape both answer No; only Yes returns true.
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return ExecModal(box) == QMessageBox::Yes;
}

}  // namespace orvax
