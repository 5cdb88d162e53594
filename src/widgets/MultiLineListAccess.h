#pragma once
// A multi-line list as a screen reader meets it: a list whose children are its items, each called
// by its whole text (its lines joined), selectable and selected as the list's own selection.

namespace orvax {

class MultiLineList;

// Makes the lists known to the accessibility layer; once is enough, more calls do nothing.
void MakeMultiLineListsAccessible();

// Tells a screen reader that the list's selection moved: the selected item takes the focus when
// the list has it.
void TellSelection(MultiLineList& list);

}  // namespace orvax
