#pragma once
// The database panel's own pictures: the archive's start picture, its decorative movie, and the
// pictures of the sample entries.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include "Movie.h"

namespace orvax::theme {

// A dark well with the archive's emblem: shown until an entry with a picture is opened.
QImage ArchiveStartPicture(const QSize& size, const QColor& accent);

// Rings of data segments turning at different speeds around a pulsing core; loops seamlessly.
Movie ArchiveSpindleMovie(const QSize& size, const QColor& accent);

// A sample entry's picture: a plain field of its own colour framed by a thin luminous line, with
// its mark in one corner, so that the middle shows the plain colour.
QImage EntryPicture(const QSize& size, const QColor& colour, const QString& mark);
// The same field with its corner mark blinking.
Movie EntryMovie(const QSize& size, const QColor& colour, const QString& mark);

}  // namespace orvax::theme
