#pragma once
// The mirror of the movie reader: writes AVI movies of uncompressed frames, for the theme
// generator's movies and for tests that need files of a given shape, good or bad.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <vector>

#include "widgets/AviMovie.h"

namespace orvax {

// A whole AVI file with one video stream around ready-made frame chunks, written as `format`
// says without judging it: uncompressed frames go into '00db' chunks, RLE8 frames into '00dc'.
// Empty when there are no frames or the frame rate is not a positive number.
QByteArray AviFileFromChunks(const AviVideoFormat& format, const std::vector<QByteArray>& frameChunks,
                             double framesPerSecond);

// Frames of one size as uncompressed rows, bottom row first: 24-bit BGR when `palette` is empty,
// else 8-bit indices of the nearest of its 1 to 256 colours. Empty when the frames differ in
// size, there are none, the palette is too long or the frame rate is not a positive number.
QByteArray AviFileBytes(const std::vector<QImage>& frames, double framesPerSecond, const QList<QRgb>& palette = {});

// AviFileBytes written to a file (replaced atomically); false when either fails.
bool WriteAviFile(const QString& path, const std::vector<QImage>& frames, double framesPerSecond,
                  const QList<QRgb>& palette = {});

}  // namespace orvax
