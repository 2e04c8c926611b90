// The layouts of the demo host's screens, as data.
#pragma once

#include <span>

#include "presentation_space.h"

namespace cobbret {

enum class ItemKind { kText, kBright, kInput, kNumeric, kSecret };

// One field of a screen. Its attribute goes into the cell before column.
// width: the field's length (0: the text's length).
struct ScreenItem {
  int row;
  int column;
  ItemKind kind;
  const char* text;
  int width;
  const char* name;  // for fields the application reads or fills; null otherwise
};

enum class ScreenId { kLogon, kMenu, kInquiry, kStatus };

std::span<const ScreenItem> ScreenLayout(ScreenId id);

// Clears ps and puts the screen's fields and texts on it.
void PaintScreen(PresentationSpace& ps, ScreenId id);

// The attribute cell of a named field of the screen.
int FieldByName(ScreenId id, const char* name);

}  // namespace cobbret
