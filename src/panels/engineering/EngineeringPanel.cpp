#include "panels/engineering/EngineeringPanel.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "commands/ProgramArea.h"
#include "panels/engineering/EngineeringKeys.h"
#include "panels/engineering/SettingsTools.h"
#include "panels/engineering/SystemReport.h"
#include "platform/ProgramStarter.h"
#include "platform/SystemInfo.h"
#include "shell/Shell.h"
#include "skin/Theme.h"
#include "widgets/StockDialogs.h"

namespace orvax {
namespace {

namespace keys = engineering_keys;

// Without a sound card the mixer finds none of its lines, and its meters would stay empty as if all
// were silent.
bool FindsAnyLine(const bexo::Control& mixer) {
  return std::any_of(kMeterLines.begin(), kMeterLines.end(), [&mixer](bexo::Line line) {
    const std::string name = mixer.DeviceName(line);
    return !name.empty() && name != "(None)";
  });
}

const QString kEngineering = QLatin1String(keys::kSection);
constexpr int kRefreshMs = 100;
constexpr qint16 kShowsUnmuted = 0;
constexpr qint16 kShowsMuted = 1;
constexpr qint16 kLitByPointer = 2;
constexpr qint16 kRedraw = -1;

std::optional<ElementRecord> Numbered(Shell& shell, const char* kind, int number) {
  return ThemeElement(shell, kEngineering, QLatin1String(kind) + QString::number(number));
}

// A movie's still frame, the last one when the movie is shorter than the frame asked for.
void ShowStill(MovieControl& movie, int frame) {
  const int shown = ShownFrame(frame, movie.FrameCount());
  if (shown >= 0) movie.ShowFrame(shown);
}

// Stops the movie, opens the theme's movie in it at the record's place on its background colour.
void PlaceMovie(Shell& shell, MovieControl& movie, const ElementRecord& record) {
  movie.SetAutoPlay(false);
  movie.Stop();
  QPalette palette = movie.palette();
  palette.setColor(QPalette::Window, ParseColour(record[MeterField::BackColour]));
  movie.setPalette(palette);
  movie.setAutoFillBackground(true);
  movie.Open(ThemeMovie(shell, record[MeterField::Movie]));
  movie.setGeometry(record.Rect());
}

// The width a line of the box has: inside its frame and the text's margins, beside the vertical
// scroll bar that a long report brings.
int TextAreaWidth(const QPlainTextEdit& box) {
  const int margins = 2 * (box.frameWidth() + int(std::ceil(box.document()->documentMargin())));
  return box.width() - margins - box.verticalScrollBar()->sizeHint().width();
}

// Mouse events of the meters and mute buttons go to the panel.
class MeterMouseFilter : public QObject {
 public:
  MeterMouseFilter(EngineeringPanel& panel, const ProgramArea& area) : panel_(panel), area_(area) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
      return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    for (int m = 0; m < kMeterCount; ++m) {
      if (panel_.Page() == nullptr || watched != panel_.Page()->meters[size_t(m)]) continue;
      // A release no longer holds the button that was let go: that button is the one it is about.
      const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? mouse->button() : mouse->buttons();
      panel_.MeterMouse(held, m, mouse->position().toPoint());
      return true;
    }
    for (int b = 0; b < kMuteButtonCount; ++b) {
      MovieControl* button = area_.animatedButtons[size_t(b)];
      if (watched != button || type != QEvent::MouseButtonRelease || mouse->button() != Qt::LeftButton) continue;
      if (button->rect().contains(mouse->position().toPoint())) panel_.MuteClick(b);
      return true;
    }
    return false;
  }

 private:
  EngineeringPanel& panel_;
  const ProgramArea& area_;
};

}  // namespace

std::vector<Command> EngineeringPanel::Words() {
  using enum Applet;
  const auto open = [](Applet applet) { return [applet](EngineeringPanel& p) { p.OpenApplet(applet); }; };
  return Declare<EngineeringPanel>({{"ENGINEERINGSHOW", &EngineeringPanel::Show, WordRole::ShowsPanel},
                                    {"CPLADDREMOVE", open(AddRemove)},
                                    {"CPLDATETIME", open(DateTime)},
                                    {"CPLDISPLAY", open(Display)},
                                    {"CPLFONTS", open(Fonts)},
                                    {"CPLINTERNET", open(Internet)},
                                    {"CPLJOYSTICK", open(Joystick)},
                                    {"CPLKEYBOARD", open(Keyboard)},
                                    {"CPLMODEM", open(Modem)},
                                    {"CPLMOUSE", open(Mouse)},
                                    {"CPLMULTIMEDIA", open(Multimedia)},
                                    {"CPLNETWERK", open(Network)},
                                    {"CPLNEWHARDWARE", open(NewHardware)},
                                    {"CPLODBC", open(DataSources)},
                                    {"CPLPASSWORD", open(Password)},
                                    {"CPLPOWER", open(Power)},
                                    {"CPLPRINTER", open(Printer)},
                                    {"CPLREGIONAL", open(Regional)},
                                    {"CPLSOUNDS", open(Sounds)},
                                    {"CPLSYSTEM", open(System)},
                                    {"CPLTELEPHONE", open(Telephone)}});
}

EngineeringPanel::EngineeringPanel(Shell& shell, ProgramArea& area, Dispatcher& commands)
    : Panel(shell, area, commands), mouseFilter_(std::make_unique<MeterMouseFilter>(*this, area)) {
  for (MovieControl* button : area_.animatedButtons) button->installEventFilter(mouseFilter_.get());
  QObject::connect(&refreshTimer_, &QTimer::timeout, mouseFilter_.get(), [this] {
    if (Shown()) RefreshMeters();
  });
}

EngineeringPanel::~EngineeringPanel() = default;

// The report lies over the movies and under the meters and their note, as the theme draws them.
EngineeringPanel::Controls EngineeringPanel::MakeControls() {
  QWidget* panel = area_.panelBackground;
  Controls made{{new AnimatedPicture(panel), new AnimatedPicture(panel)}, area_.MakeTextBox(), {}, nullptr};
  for (AnimatedPicture* movie : made.movies) movie->hide();
  made.report->setAccessibleName(QStringLiteral("System report"));
  // Lines are cut to the columns, so none wraps and there is nothing to scroll sideways to.
  made.report->setLineWrapMode(QPlainTextEdit::NoWrap);
  made.report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (MovieControl*& meter : made.meters) {
    meter = new MovieControl(panel);
    meter->hide();
    meter->installEventFilter(mouseFilter_.get());
  }
  made.noMixer = new QLabel(panel);
  made.noMixer->hide();
  return made;
}

void EngineeringPanel::Clear() {
  refreshTimer_.stop();
  for (AnimatedPicture* movie : page_->movies) HideMovie(*movie);
  page_->report->clear();
  page_->report->hide();
  for (MovieControl* meter : page_->meters) meter->hide();
  page_->noMixer->hide();
}

bool EngineeringPanel::LayOut() {
  if (!LoadBackground(ThemeValue(shell_, kEngineering, QLatin1String(keys::kBackground)),
                      QStringLiteral("Background not available in ini file")))
    return false;
  if (!page_) page_ = MakeControls();
  shownFrame_.fill(kRedraw);
  area_.animatedButtonStates.fill(kRedraw);
  for (auto [picture, key] : {std::pair{page_->movies[0], keys::kMovie1}, std::pair{page_->movies[1], keys::kMovie2}}) {
    const std::optional<ElementRecord> movie = ThemeElement(shell_, kEngineering, QLatin1String(key));
    if (!movie) continue;
    picture->setGeometry(movie->Rect());
    picture->LoadAnimation(ThemeAnimation(shell_, (*movie)[MediaField::File]));
    picture->show();
  }
  area_.panelButtons->Load(kEngineering, QLatin1String(keys::kButton), keys::kButtonCount);
  page_->report->clear();
  if (const std::optional<ElementRecord> text = ThemeElement(shell_, kEngineering, QLatin1String(keys::kText))) {
    StyleControl(*page_->report, *text);
    page_->report->show();
  }
  PlaceMovies();
  refreshTimer_.start(kRefreshMs);
  ShowMetersOfPresentLines();
  return true;
}

void EngineeringPanel::PlaceMovies() {
  for (int m = 0; m < kMeterCount; ++m) {
    if (const auto record = Numbered(shell_, keys::kMeter, m + 1))
      PlaceMovie(shell_, *page_->meters[size_t(m)], *record);
  }
  for (int b = 0; b < kMuteButtonCount; ++b) {
    if (const auto record = Numbered(shell_, keys::kMute, b + 1))
      PlaceMovie(shell_, *area_.animatedButtons[size_t(b)], *record);
  }
}

// A meter's place in the theme without a movie that opens stays hidden.
void EngineeringPanel::ShowMetersOfPresentLines() {
  const bool placed = PlaceNoMixerNote();
  page_->noMixer->setVisible(placed && (!shell_.mixer || !FindsAnyLine(*shell_.mixer)));
  if (!shell_.mixer) return;
  for (int m = 0; m < kMeterCount; ++m) {
    if (shell_.mixer->DeviceName(kMeterLines[size_t(m)]).empty()) continue;
    if (page_->meters[size_t(m)]->FrameCount() > 0) page_->meters[size_t(m)]->show();
    if (m < kMuteButtonCount && area_.animatedButtons[size_t(m)]->FrameCount() > 0)
      area_.animatedButtons[size_t(m)]->show();
  }
}

// Empty meters would look like silence: the place of the meters says why they stay empty, in the
// report's font and colour. Hidden until the meters are shown; false when the theme has no meters
// to stand over.
bool EngineeringPanel::PlaceNoMixerNote() {
  QRect place;
  for (int m = 1; m <= kMeterCount; ++m) {
    if (const auto record = Numbered(shell_, keys::kMeter, m)) place |= record->Rect();
  }
  if (place.isEmpty()) return false;
  QLabel& note = *page_->noMixer;
  if (const std::optional<ElementRecord> text = ThemeElement(shell_, kEngineering, QLatin1String(keys::kText))) {
    StyleControl(note, *text);
    note.setFont(QFont(note.font().family(), std::max(note.font().pointSize(), 1) * 3 / 2, QFont::Bold));
  }
  note.setAutoFillBackground(false);
  note.setGeometry(place);
  note.setAlignment(Qt::AlignCenter);
  note.setText(QStringLiteral("No mixer"));
  note.raise();
  note.hide();
  return true;
}

void EngineeringPanel::RefreshMeters() {
  if (!shell_.mixer) return;
  const bexo::Control& mixer = *shell_.mixer;
  for (int m = 0; m < kMeterCount; ++m) {
    MovieControl& meter = *page_->meters[size_t(m)];
    if (meter.isHidden()) continue;
    const bexo::Line line = kMeterLines[size_t(m)];
    const float level = mixer.Level(line);
    const int frame = MeterFrame(m, level);
    if (frame != shownFrame_[size_t(m)]) {
      shownFrame_[size_t(m)] = frame;
      ShowStill(meter, frame);
    }
    if (m >= kMuteButtonCount) continue;
    qint16& state = area_.animatedButtonStates[size_t(m)];
    if (state == kLitByPointer) continue;
    const qint16 wanted = mixer.Muted(line) ? kShowsMuted : kShowsUnmuted;
    if (state == wanted) continue;
    state = wanted;
    ShowStill(*area_.animatedButtons[size_t(m)], wanted);
  }
}

void EngineeringPanel::MeterMouse(Qt::MouseButtons buttons, int meter, QPoint at) {
  if (!(buttons & Qt::LeftButton) || !shell_.mixer || meter < 0 || meter >= kMeterCount) return;
  MovieControl& control = *page_->meters[size_t(meter)];
  const std::optional<float> level = MeterLevelAt(meter, at, control.size());
  if (!level) return;
  if (IsVerticalMeter(meter)) {
    const int frame = MeterFrame(meter, *level);
    shownFrame_[size_t(meter)] = frame;
    ShowStill(control, frame);
  }
  shell_.mixer->SetLevel(kMeterLines[size_t(meter)], *level);
}

void EngineeringPanel::MuteClick(int button) {
  if (!shell_.mixer || button < 0 || button >= kMuteButtonCount) return;
  const bexo::Line line = kMeterLines[size_t(button)];
  shell_.mixer->SetMuted(line, !shell_.mixer->Muted(line));
}

void EngineeringPanel::OpenApplet(Applet applet) {
  if (shell_.services.programs == nullptr) return;
  const QString fonts =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/fonts");
  const std::optional<ToolCommand> tool =
      SettingsTool(applet, DesktopOf(qEnvironmentVariable("XDG_CURRENT_DESKTOP")), fonts);
  if (!tool) {
    Tell(QStringLiteral("This desktop has no settings tool for that."));
  } else if (!shell_.services.programs->StartDetached(tool->program, tool->arguments)) {
    Tell(QStringLiteral("The settings tool could not be started:\n") +
         (QStringList{tool->program} + tool->arguments).join(u' '));
  }
}

void EngineeringPanel::Tell(const QString& text) {
  shell_.services.dialogs.Message(text, shell_.AppTitle, MessageIcon::Information);
}

// Each line is seen as it is written; the pointer and the keys wait until the report is complete,
// so no other panel can take the text box in between.
void EngineeringPanel::WriteSystemReport() {
  QPlainTextEdit& box = *page_->report;
  box.clear();
  const SystemFacts system = shell_.services.system ? shell_.services.system->System() : SystemFacts{};
  const std::vector<Drive> drives = shell_.services.drives ? shell_.services.drives->Drives() : std::vector<Drive>{};
  std::vector<VolumeFacts> volumes;
  for (const Drive& drive : drives)
    volumes.push_back(shell_.services.system ? shell_.services.system->Volume(drive.root) : VolumeFacts{});
  const int column =
      ReportColumnWidth(TextAreaWidth(box), QFontMetricsF(box.font()).horizontalAdvance(QLatin1Char(' ')));
  for (const ReportLine& line : SystemReportLines(system, drives, volumes)) {
    box.appendPlainText(ReportText(line, column));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!Shown()) return;
  }
  // The view has followed the lines down; the finished report is read from its first line.
  box.moveCursor(QTextCursor::Start);
}

}  // namespace orvax
