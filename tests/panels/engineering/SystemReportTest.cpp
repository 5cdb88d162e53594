// The system report: its lines in order from the system's facts, the drive blocks, the column rule
// and the texts of numbers, serial numbers and keyboards.

#include <gtest/gtest.h>

#include <QStringList>

#include "panels/engineering/SystemReport.h"
#include "support/QtPrinters.h"

namespace orvax {
namespace {

// Checks the engineering system report through its pure helpers. SystemReportLines turns a
// SystemFacts record and matching lists of drives and their VolumeFacts into label and value
// pairs. Texts flattens each pair to "label|value" so a whole report compares as one list, where
// an empty value shows as a trailing bar and a spacer as " | ". The expected report runs through
// the system facts, a spacer, the count of each drive kind, then a spacer and a six-line block per
// drive. Further tests pin down the column width and cut text, point-grouped digits, serial
// numbers from volume ids and keyboard types from models.
QStringList Texts(const std::vector<ReportLine>& lines) {
  QStringList texts;
  for (const ReportLine& line : lines) texts << line.label + "|" + line.value;
  return texts;
}

// Every system field gets its own distinct value, so a line drawn from the wrong field would show
// in the comparison below.
SystemFacts Machine() {
  SystemFacts facts;
  facts.osName = "Debian GNU/Linux 12 (bookworm)";
  facts.kernelRelease = "6.1.0-18-amd64";
  facts.kernelBuild = "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1";
  facts.userName = "kirk";
  facts.homeDir = "/home/kirk/";
  facts.systemDir = "/usr/";
  facts.tempDir = "/tmp/";
  facts.keyboardModel = "pc105";
  facts.functionKeys = 12;
  facts.hostName = "enterprise";
  facts.processorCount = 4;
  // The report prints this mask as it stands after a "#", so 15 becomes "#15" under Active
  // Processor.
  facts.affinityMask = 15;
  facts.processorModel = "Example CPU @ 3.00GHz";
  return facts;
}

TEST(SystemReport, SystemLinesThenCountsThenEachDrive) {
  // Drives and volume facts are paired by position: the n-th VolumeFacts describes the n-th drive.
  // The drive's own third field ("STICK" for D:) does not reach the report; D: shows "NoName"
  // because its volume label is empty.
  const std::vector<Drive> drives{{'C', "/", ""}, {'D', "/media/usb", "STICK"}, {'E', "/mnt/floppy", ""}};
  VolumeFacts root{DriveKind::Fixed, 1234567, 999, "ROOT", "0f3e1a2b-9c8d-4e5f-a1b2-c3d4e5f60718"};
  VolumeFacts stick{DriveKind::Removable, 1000, 0, "", "1A2B-3C4D"};
  VolumeFacts floppy{DriveKind::Removable, 0, 0, "SEEN", "ABCD-EF01"};  // sizes 0: label and serial unread
  // One fixed and two removable volumes give the counts 1 and 2. The root's UUID comes out as its
  // first eight hex digits in capitals, split by a dash, and 1234567 bytes come out as "1.234.567
  // Bytes".
  EXPECT_EQ(Texts(SystemReportLines(Machine(), drives, {root, stick, floppy})),
            (QStringList{"Operating System|Debian GNU/Linux 12 (bookworm)",
                         "Kernel Version|6.1.0-18-amd64",
                         "Kernel Build|#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1",
                         "Username|kirk",
                         "Home Directory|/home/kirk/",
                         "System Directory|/usr/",
                         "Temp Directory|/tmp/",
                         "Keyboard Type|IBM enhanced (101 or 102 key)",
                         "FunctionKeys|12",
                         "Computer Name|enterprise",
                         "Number of Processors|4",
                         "Active Processor|#15",
                         "Processor Type|Example CPU @ 3.00GHz",
                         " | ",
                         "Removable Drives|2",
                         "Fixed Drives|1",
                         "CDRom Drives|0",
                         "RAM Drives|0",
                         "Network Drives|0",
                         " | ",
                         "Disk C: /| ",
                         "Drive Type|Fixed drive",
                         "Total Disk Space|1.234.567 Bytes",
                         "Free Disk Space|999 Bytes",
                         "Volume Label|ROOT",
                         "Serial Number|0F3E-1A2B",
                         " | ",
                         "Disk D: /media/usb| ",
                         "Drive Type|Removable drive",
                         "Total Disk Space|1.000 Bytes",
                         "Free Disk Space|0 Bytes",
                         "Volume Label|NoName",
                         "Serial Number|1A2B-3C4D",
                         " | ",
                         "Disk E: /mnt/floppy| ",
                         "Drive Type|Removable drive",
                         "Total Disk Space|0 Bytes",
                         "Free Disk Space|0 Bytes",
                         "Volume Label|NoName",
                         "Serial Number|0000-0000"}));
}

// A default VolumeFacts gives an empty Drive Type, zero sizes, "NoName" and a zero serial, yet the
// drive keeps its header line. Each block is therefore six lines long, and the test can take the
// last six lines of the report.
TEST(SystemReport, ADriveThatCannotBeQueriedStillHasItsBlock) {
  const QStringList texts = Texts(SystemReportLines(SystemFacts{}, {{'C', "/", ""}}, {VolumeFacts{}}));
  EXPECT_EQ(texts.mid(texts.size() - 6),
            (QStringList{"Disk C: /| ", "Drive Type|", "Total Disk Space|0 Bytes", "Free Disk Space|0 Bytes",
                         "Volume Label|NoName", "Serial Number|0000-0000"}));
  EXPECT_TRUE(texts.contains("Keyboard Type|")) << "an unknown keyboard leaves its value empty";
}

TEST(SystemReport, KindsAreCountedAndNamedEach) {
  const struct {
    DriveKind kind;
    const char* counted;
    const char* type;
  } cases[] = {
      {DriveKind::Removable, "Removable Drives", "Removable drive"}, {DriveKind::Fixed, "Fixed Drives", "Fixed drive"},
      {DriveKind::Optical, "CDRom Drives", "CD-ROM drive"},          {DriveKind::Ram, "RAM Drives", "RAM-disk"},
      {DriveKind::Network, "Network Drives", "Network drive"},       {DriveKind::Other, nullptr, ""}};
  // Each kind goes alone through a one-drive report. Only its own count line may read 1, and Drive
  // Type must show its name.
  for (const auto& c : cases) {
    const QStringList texts = Texts(SystemReportLines({}, {{'C', "/", ""}}, {{c.kind, 1, 1, "", ""}}));
    // For DriveKind::Other, c.counted is null and the && stops before a QString is built from it,
    // so all five counts are expected as "|0" and its Drive Type stays empty.
    for (const char* counted : {"Removable Drives", "Fixed Drives", "CDRom Drives", "RAM Drives", "Network Drives"})
      EXPECT_TRUE(texts.contains(QString(counted) + (c.counted && QString(counted) == c.counted ? "|1" : "|0")))
          << counted << " for " << c.type;
    EXPECT_TRUE(texts.contains(QString("Drive Type|") + c.type)) << c.type;
  }
}

// The width is the box's pixels over the blank's rounded width, halved, less 3, then rounded. A
// rounded width of 0 and a negative result both give 0; for example 20 / 8 = 2.5, halved 1.25,
// less 3 is below zero.
TEST(SystemReport, ColumnsAreCutToHalfTheBoxLessThree) {
  // 400 pixels of 8-pixel blanks: 50 characters, halved, less 3.
  EXPECT_EQ(ReportColumnWidth(400, 8), 22);
  EXPECT_EQ(ReportColumnWidth(400, 7.6), 22) << "the blank's width is rounded first";
  EXPECT_EQ(ReportColumnWidth(100, 9), 3) << "11.1 / 2 - 3 = 2.56 rounds to 3";
  EXPECT_EQ(ReportColumnWidth(400, 0.2), 0) << "a font without a blank's width gives no column";
  EXPECT_EQ(ReportColumnWidth(20, 8), 0) << "a box narrower than the margins gives no column";

  // The label is padded or cut to the column width, the value is only cut, and two blanks join
  // them. At width 8, "Number of Processors" becomes "Number o" and the value "Example CPU…"
  // becomes "Example ". A width of 0 leaves just the two blanks.
  EXPECT_EQ(ReportText({"User", "kirk"}, 8), "User      kirk");
  EXPECT_EQ(ReportText({"Number of Processors", "4"}, 8), "Number o  4");
  EXPECT_EQ(ReportText({"Processor Type", "Example CPU @ 3.00GHz"}, 8), "Processo  Example ");
  EXPECT_EQ(ReportText({"Home", "/home/kirk/"}, 0), "  ");
}

TEST(SystemReport, NumbersAreGroupedInThreesWithPoints) {
  const std::pair<quint64, const char*> cases[] = {{0, "0"},
                                                   {999, "999"},
                                                   {1000, "1.000"},
                                                   {123456, "123.456"},
                                                   {1234567, "1.234.567"},
                                                   {18446744073709551615ull, "18.446.744.073.709.551.615"}};
  // A point goes before each group of three digits counted from the right. The largest quint64
  // checks that all twenty digits survive the grouping.
  for (const auto& [number, text] : cases) EXPECT_EQ(GroupedDigits(number), text) << number;
}

TEST(SystemReport, SerialNumbersFromVolumeIds) {
  const std::pair<const char*, const char*> cases[] = {
      {"0f3e1a2b-9c8d-4e5f-a1b2-c3d4e5f60718", "0F3E-1A2B"},  // a file system's UUID
      {"1A2B-3C4D", "1A2B-3C4D"},                             // a FAT volume id
      {"AB12CD", "00AB-12CD"},                                // six digits are padded
      {"0123456789ABCDEF", "0123-4567"},                      // an NTFS serial
      {"", "0000-0000"},
      {"xyz", "0000-0000"}};
  // The result takes the first eight hex digits in capitals as "XXXX-XXXX". Six digits are padded
  // on the left with zeros, a sixteen-digit serial keeps its first eight, and an empty or non-hex
  // id gives zeros.
  for (const auto& [uuid, serial] : cases) EXPECT_EQ(SerialNumberText(uuid), serial) << uuid;
}

TEST(SystemReport, KeyboardTypesFromModels) {
  const std::pair<const char*, const char*> cases[] = {{"pc101", "IBM enhanced (101 or 102 key)"},
                                                       {"pc102", "IBM enhanced (101 or 102 key)"},
                                                       {"pc104", "IBM enhanced (101 or 102 key)"},
                                                       {"pc105", "IBM enhanced (101 or 102 key)"},
                                                       {"pc86", ""},
                                                       {"macintosh", ""},
                                                       {"", ""}};
  // Of the models tried here, the four pc10x names give the enhanced type. pc86, macintosh and an
  // empty model all leave the value empty.
  for (const auto& [model, text] : cases) EXPECT_EQ(KeyboardTypeText(model), text) << model;
}

}  // namespace
}  // namespace orvax
