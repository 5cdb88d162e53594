#pragma once
// The one rule for every address handed to the web control, typed or stored: what may be browsed
// and the form addresses are kept and compared in.

#include <QString>
#include <QUrl>
#include <optional>

namespace orvax {

// Whether the control may go to `url`: http and https with a host, file with a path, and
// about:blank. Scripts, data, page sources and every other scheme are refused, so no stored or
// typed text can run code in the page shown.
bool IsBrowsable(const QUrl& url);

// The address `text` makes, as a user types it: trimmed, "127.0.0.1:8000/a.html" is http and
// "/x/a.html" a local file. Nothing when it makes no address or one that is not browsable.
std::optional<QUrl> BrowsableAddress(const QString& text);

// The address as it is stored and compared: fully encoded, plain ASCII.
QString StoredAddress(const QUrl& url);

}  // namespace orvax
