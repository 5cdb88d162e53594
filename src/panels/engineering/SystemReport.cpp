/*
 * Builds the system report as label and value pairs and formats them for the text box.
 * SystemReportLines puts the machine facts first, then the drive counts, then one block per drive.
 * ReportColumnWidth picks a column width from the box, and ReportText cuts each pair to that
 * width.
 */
#include "panels/engineering/SystemReport.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>

namespace orvax {
namespace {

const QString kNoName = QStringLiteral("NoName");
const QString kNoSerial = QStringLiteral("0000-0000");
// A single blank on both sides makes an empty separator line in the report.
const QString kBlank = QStringLiteral(" ");

QString DriveTypeText(DriveKind kind) {
  switch (kind) {
    case DriveKind::Removable:
      return QStringLiteral("Removable drive");
    case DriveKind::Fixed:
      return QStringLiteral("Fixed drive");
    case DriveKind::Network:
      return QStringLiteral("Network drive");
    case DriveKind::Optical:
      return QStringLiteral("CD-ROM drive");
    case DriveKind::Ram:
      return QStringLiteral("RAM-disk");
    case DriveKind::Other:
      break;
  }
  return {};
}

// For example, 1234567 becomes "1.234.567 Bytes".
QString Bytes(quint64 count) { return GroupedDigits(count) + QStringLiteral(" Bytes"); }

void AddDriveCounts(std::vector<ReportLine>& lines, const std::vector<VolumeFacts>& volumes) {
  const std::pair<const char*, DriveKind> kCounted[] = {{"Removable Drives", DriveKind::Removable},
                                                        {"Fixed Drives", DriveKind::Fixed},
                                                        {"CDRom Drives", DriveKind::Optical},
                                                        {"RAM Drives", DriveKind::Ram},
                                                        {"Network Drives", DriveKind::Network}};
  for (const auto& [label, kind] : kCounted) {
    // Counts are taken from the volumes rather than the drives; a kind of Other counts in none of
    // the five rows.
    const auto count =
        std::count_if(volumes.begin(), volumes.end(), [&](const VolumeFacts& v) { return v.kind == kind; });
    lines.push_back({QLatin1String(label), QString::number(count)});
  }
}

void AddDrive(std::vector<ReportLine>& lines, const Drive& drive, const VolumeFacts& volume) {
  // A volume with zero total and zero free space is taken as unread, so its label and serial fall
  // back to the placeholders.
  const bool sized = volume.totalBytes != 0 || volume.freeBytes != 0;
  lines.push_back({kBlank, kBlank});
  lines.push_back({QStringLiteral("Disk %1: %2").arg(QLatin1Char(drive.letter)).arg(drive.root), kBlank});
  lines.push_back({QStringLiteral("Drive Type"), DriveTypeText(volume.kind)});
  lines.push_back({QStringLiteral("Total Disk Space"), Bytes(volume.totalBytes)});
  lines.push_back({QStringLiteral("Free Disk Space"), Bytes(volume.freeBytes)});
  const QString label = sized && !volume.label.isEmpty() ? volume.label : kNoName;
  lines.push_back({QStringLiteral("Volume Label"), label});
  lines.push_back({QStringLiteral("Serial Number"), sized ? SerialNumberText(volume.uuid) : kNoSerial});
}

}  // namespace

std::vector<ReportLine> SystemReportLines(const SystemFacts& system, const std::vector<Drive>& drives,
                                          const std::vector<VolumeFacts>& volumes) {
  std::vector<ReportLine> lines = {
      {QStringLiteral("Operating System"), system.osName},
      {QStringLiteral("Kernel Version"), system.kernelRelease},
      {QStringLiteral("Kernel Build"), system.kernelBuild},
      {QStringLiteral("Username"), system.userName},
      {QStringLiteral("Home Directory"), system.homeDir},
      {QStringLiteral("System Directory"), system.systemDir},
      {QStringLiteral("Temp Directory"), system.tempDir},
      {QStringLiteral("Keyboard Type"), KeyboardTypeText(system.keyboardModel)},
      {QStringLiteral("FunctionKeys"), QString::number(system.functionKeys)},
      {QStringLiteral("Computer Name"), system.hostName},
      {QStringLiteral("Number of Processors"), QString::number(system.processorCount)},
      {QStringLiteral("Active Processor"), QStringLiteral("#") + QString::number(system.affinityMask)},
      {QStringLiteral("Processor Type"), system.processorModel},
      {kBlank, kBlank},
  };
  AddDriveCounts(lines, volumes);
  // Drives and volumes are paired by index; a drive beyond the end of volumes gets a default
  // VolumeFacts.
  for (size_t i = 0; i < drives.size(); ++i)
    AddDrive(lines, drives[i], i < volumes.size() ? volumes[i] : VolumeFacts{});
  return lines;
}

int ReportColumnWidth(int boxWidth, double blankWidth) {
  const long blank = std::lround(blankWidth);
  if (blank <= 0) return 0;
  // The result is half the box measured in blanks, less 3, so two columns and the two-space gap
  // fit. A 400-pixel box with 4-pixel blanks gives 400 / 4 / 2 − 3 = 47. A blank that rounds to 0
  // pixels gives 0 rather than dividing by it.
  return std::max(0, int(std::lround(double(boxWidth) / double(blank) / 2.0 - 3.0)));
}

QString ReportText(const ReportLine& line, int column) {
  // Padding and truncating the label to the column lines the values up. With a column of 5,
  // "Username" becomes "Usern" followed by two spaces and the value's first 5 characters.
  return line.label.leftJustified(column, QLatin1Char(' '), true) + QStringLiteral("  ") + line.value.left(column);
}

QString GroupedDigits(quint64 number) {
  QString digits = QString::number(number);
  // Dots are inserted from the right: "1234567" gets one at 4 ("1234.567"), then one at 1
  // ("1.234.567"), and stops once the position is not above 0.
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char('.'));
  return digits;
}

QString SerialNumberText(const QString& uuid) {
  QString hex;
  for (QChar c : uuid) {
    // Takes at most 8 hex digits, skipping dashes and stopping at the first other character.
    // "1a2b-3c4d-…" gives "1A2B3C4D".
    if (hex.size() == 8) break;
    if (c.isDigit() || (c.toUpper() >= 'A' && c.toUpper() <= 'F'))
      hex += c.toUpper();
    else if (c != '-')
      break;
  }
  // A uuid that starts with no hex digit, or an empty one, shows the placeholder serial.
  if (hex.isEmpty()) return kNoSerial;
  // A short run is padded on the left: "abc" gives "00000ABC", shown as "0000-0ABC".
  hex = hex.rightJustified(8, QLatin1Char('0'));
  return hex.left(4) + QLatin1Char('-') + hex.mid(4);
}

QString KeyboardTypeText(const QString& model) {
  static const QSet<QString> kEnhanced{QStringLiteral("pc101"), QStringLiteral("pc102"), QStringLiteral("pc104"),
                                       QStringLiteral("pc105")};
  // Any model outside these four, including an empty one, gives an empty keyboard type.
  return kEnhanced.contains(model) ? QStringLiteral("IBM enhanced (101 or 102 key)") : QString();
}

}  // namespace orvax
