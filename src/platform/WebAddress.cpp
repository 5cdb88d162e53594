/*
 * Typed text goes through the toolkit's user-input parsing and then IsBrowsable's scheme checks;
 * StoredAddress gives the encoded form used for saving and comparing.
 */
#include "platform/WebAddress.h"

namespace orvax {

bool IsBrowsable(const QUrl& url) {
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == u"http" || scheme == u"https") return !url.host().isEmpty();
  if (scheme == u"file") return !url.path().isEmpty();
  // Only about:blank, in any letter case, with no query.
  if (scheme == u"about") return url.path().compare(u"blank", Qt::CaseInsensitive) == 0 && !url.hasQuery();
  return false;
}

std::optional<QUrl> BrowsableAddress(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  const QUrl url = QUrl::fromUserInput(trimmed);
  if (!IsBrowsable(url)) return std::nullopt;
  return url;
}

QString StoredAddress(const QUrl& url) { return QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded)); }

}  // namespace orvax
