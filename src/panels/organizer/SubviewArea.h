#pragma once
// The area inside the organizer panel where its views open, and the controls the views share. A
// view lays out the controls its theme section places; every other one stays hidden.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <array>
#include <optional>

#include "panels/organizer/OrganizerLayout.h"
#include "shell/ButtonTable.h"
#include "skin/ButtonFamily.h"
#include "widgets/MultiLineList.h"
#include "widgets/PictureBox.h"

namespace orvax {

class Dispatcher;
class Shell;

class SubviewArea {
 public:
  // Builds the area and its controls inside `parent`, all hidden.
  SubviewArea(Shell& shell, Dispatcher& commands, QWidget& parent);

  static constexpr int kLineInputs = 31;
  QLineEdit* lineInput(int i) { return TextInputs().line[static_cast<size_t>(i)]; }
  QTextEdit* textInput() { return TextInputs().multi; }

  // Hides every control (not the area itself).
  void HideControls();
  // Lays out the background, title, buttons and record list of `section`; false when it has no
  // background, which ends the program.
  bool Load(const QString& section, const SubviewLayout& layout);
  // As Load, then the first `lineInputs` one-line inputs, emptied, and the multi-line input, emptied,
  // at key `multiInput` (0: none); none when the section has no background.
  std::optional<RecordViewLayout> LoadRecordView(const QString& section, int lineInputs, int multiInput);
  // Whether the theme of the last LoadRecordView placed one-line input `i`.
  bool LinePlaced(int i) const { return linePlaced_[static_cast<size_t>(i)]; }

  // The record-list index of the selected line; none without a selection.
  std::optional<int> SelectedRecord() const;
  int SelectedRecordOrNone() const { return SelectedRecord().value_or(-1); }

  PictureBox* area;
  ButtonTable buttonTable{14};
  ButtonTable dateKeyTable{6};
  PictureBox* dateTray;  // the agenda's date keys sit in it
  ButtonFamily* buttons;
  ButtonFamily* dateKeys;
  std::array<QLabel*, 8> labels;
  std::array<QCheckBox*, 7> weekdays;
  std::array<QRadioButton*, 2> kinds;
  std::array<QRadioButton*, 8> priorities;
  MultiLineList* recordList;

 private:
  struct Inputs {
    std::array<QLineEdit*, kLineInputs> line;
    QTextEdit* multi;
  };
  // The text inputs, made at their first use: they load the font database, which the desktop's
  // first frame does not need.
  Inputs& TextInputs();

  Shell& shell_;
  std::optional<Inputs> inputs_;
  std::array<bool, kLineInputs> linePlaced_{};
};

}  // namespace orvax
