#pragma once
// The system report of the engineering panel: the lines it writes, in order, and how each line is
// cut into its two columns.

#include <QString>
#include <vector>

#include "platform/DriveService.h"
#include "platform/SystemInfo.h"

namespace orvax {

struct ReportLine {
  QString label;
  QString value;
};

// The report: the system's lines, a blank line, the drive counts, then a block per drive. A drive
// whose sizes are both 0 shows "NoName" and "0000-0000" whatever else is known of it.
std::vector<ReportLine> SystemReportLines(const SystemFacts& system, const std::vector<Drive>& drives,
                                          const std::vector<VolumeFacts>& volumes);

// The characters of each column for a text box `boxWidth` pixels wide whose font's blank is
// `blankWidth` pixels: half the box less 3, rounded; 0 when the blank has no width.
int ReportColumnWidth(int boxWidth, double blankWidth);

// The label padded with blanks and cut to exactly `column` characters, two blanks, the value cut
// to at most `column` characters.
QString ReportText(const ReportLine& line, int column);

// Digits in groups of three from the right, joined by ".": 1234567 is "1.234.567".
QString GroupedDigits(quint64 number);

// The volume's serial number as XXXX-XXXX: the first eight hexadecimal digits of its id, upper
// case, zero-padded on the left when it has fewer; "0000-0000" for an id without any.
QString SerialNumberText(const QString& uuid);

// The keyboard type's text for an X keyboard model: the 101/102/104/105-key PC models are the
// enhanced keyboard; any other model gives "".
QString KeyboardTypeText(const QString& model);

}  // namespace orvax
