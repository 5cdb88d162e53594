#pragma once
// The font families installed where the check runs, as the shell's text controls ask for them by
// name: a family that is not there is drawn in a substitute.

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvax::theme_check {

class InstalledFonts {
 public:
  // What is wrong with the family: it is not installed, with the installed one nearest in name.
  // Nothing when it is there, and nothing once told: one fault, one message, however many lines
  // name it.
  std::optional<QString> NewFault(const QString& family);

 private:
  QStringList families_;  // asked of the font database at the first use
  bool asked_ = false;
  QSet<QString> told_;  // folded
};

}  // namespace orvax::theme_check
