#pragma once
// The explorer's logic, free of widgets: where the drive buttons go, what a folder's list holds,
// and which folder a listing falls back to.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

#include "platform/FolderListing.h"

namespace orvax {

enum class DriveDirection { Left, Up, Down, Right };

// "LEFT", "UP", "DOWN" in any case; anything else is Right.
DriveDirection ParseDriveDirection(const QString& text);

// The rectangles of a chain of drive buttons of the given sizes: the first at `first`, each
// further one beside the one before in `direction` (left and up by its own size, right and down
// by the previous one's), staying on the first one's row or column.
std::vector<QRect> PlaceDriveButtons(QPoint first, DriveDirection direction, const std::vector<QSize>& sizes);

// What the user can be told about an entry that cannot be opened by name, or nothing.
QString UnusableNameMessage(const FolderEntry& entry);

// The paths a drop carries: each local file of the URL list, in order, else the whole text as
// one path (a file: URL as its path). Only absolute paths of existing entries (links included)
// count, cleaned.
QStringList DroppedPaths(const QList<QUrl>& urls, const QString& text);

// Whether a root may be written to user.ini: a line break would end its line.
bool StorableRoot(const QString& root);

}  // namespace orvax
