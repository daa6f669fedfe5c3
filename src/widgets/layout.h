// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Window layouts as data: one constant row per control, read by LoadControls
// (control_loader.h), and one record for the window itself.

#include <cstdint>
#include <optional>

#include "core/colors.h"
#include "widgets/system_colors.h"

namespace grafici {

enum class ControlKind : std::uint8_t { kLabel, kEdit, kButton };

// Mouse cursors, named as the layout tables name them, like the colours.
enum CursorKind : std::uint8_t { kDefaultCursor, kHelpCursor, kSplitCursor, kDragCursor };

// A control's colour: a window colour, or kDefaultColor, the column left
// empty: a label takes its window's colour, an edit box and a button keep the
// toolkit's own.
using ControlColor = std::optional<WindowColor>;
inline constexpr ControlColor kDefaultColor = std::nullopt;

// No place in the tab order (labels).
inline constexpr int kNoTab = -1;

struct FontLayout {
  Color color;
  int height;  // negative: characters of -height pixels
  bool bold;
  bool italic;
};

// Everything about a control except its handler.
struct ControlLayout {
  ControlKind kind;
  const char* name;
  int left, top, width, height;
  const char* caption;  // label and button text; edit boxes start empty
  FontLayout font;
  ControlColor color;
  bool visible;
  int tab_order;
  CursorKind cursor;
  // What a screen reader calls the control (the caption of its label).
  const char* accessible_name;
  // A label: the control it names, for screen readers' labelled-by relation.
  const char* label_for;
};

// One row of a window's control table. The handler is called on a button's
// click or on every change of an edit box's text.
template <class WindowType>
struct ControlRow {
  ControlLayout layout;
  void (WindowType::*handler)();
};

struct WindowLayout {
  const char* caption;
  int left, top, width, height;  // outer position and size, frame included
  WindowColor color;
  FontLayout font;
  bool horizontal_scroll;  // scroll bar when narrower than the controls
  bool visible;
};

}  // namespace grafici
