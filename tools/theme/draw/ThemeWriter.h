#pragma once
// The text of one theme INI file, built section by section in the order the keys are added.

#include <QRect>
#include <QString>
#include <QStringList>

namespace orvax::theme {

class ThemeWriter {
 public:
  void AddComment(const QString& text);
  void AddSection(const QString& name);
  // Keys belong to the section added last; a key before any section is a programming error.
  void AddKey(const QString& key, const QString& value);

  // LF line ends: the shell reads every line ending, and the files stay diff-friendly.
  QByteArray Text() const;
  // Throws std::runtime_error when the file cannot be written.
  void Save(const QString& path) const;

 private:
  QStringList lines_;
  bool inSection_ = false;
};

// An element line: Left,Top,Width,Height followed by the text fields, in pixels.
QString ElementLine(const QRect& rect, const QStringList& fields = {});

}  // namespace orvax::theme
