#pragma once
// The schema of a layout file: every section the shell reads, each key, what its value holds,
// what the shell does without it and where its element must lie. The panels' own key lists give
// the names where they have them. The theme checker walks it and a test holds the generated
// Default theme to it, so that a key the shell starts to read cannot be forgotten here unnoticed.
// One key is one line.

#include <vector>

#include "skin/ThemeSchema.h"

namespace orvax {

// Every section of a layout file the shell reads.
const std::vector<theme_schema::SectionRule>& ShellSchema();

}  // namespace orvax
