/*
 * Builds theme INI text as a list of lines (comments, bracketed section headers and key=value
 * pairs), joins them with LF and writes the UTF-8 bytes through QSaveFile. AddSection must come
 * before any AddKey, and ElementLine builds the comma-separated values that keys carry.
 */
#include "ThemeWriter.h"

#include <QSaveFile>
#include <stdexcept>

namespace orvax::theme {

void ThemeWriter::AddComment(const QString& text) { lines_ << QStringLiteral("; ") + text; }

void ThemeWriter::AddSection(const QString& name) {
  // A blank line separates each section from what comes before it, but none is put at the very
  // top.
  if (!lines_.isEmpty()) lines_ << QString();
  lines_ << QLatin1Char('[') + name + QLatin1Char(']');
  inSection_ = true;
}

void ThemeWriter::AddKey(const QString& key, const QString& value) {
  if (!inSection_) throw std::logic_error("theme key " + key.toStdString() + " written before any section");
  lines_ << key + QLatin1Char('=') + value;
}

// The appended newline ends the last line too, so an empty writer gives just "\n".
QByteArray ThemeWriter::Text() const { return (lines_.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(); }

void ThemeWriter::Save(const QString& path) const {
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
  // leaves an existing file as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(Text()) < 0 || !file.commit())
    throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

QString ElementLine(const QRect& rect, const QStringList& fields) {
  QStringList parts{QString::number(rect.left()), QString::number(rect.top()), QString::number(rect.width()),
                    QString::number(rect.height())};
  // Example: a rect at (10,20) of 30x40 with fields {"a","b"} gives "10,20,30,40,a,b".
  return (parts + fields).join(QLatin1Char(','));
}

}  // namespace orvax::theme
