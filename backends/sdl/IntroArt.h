// The tutorial's pictures, drawn in code at their sprite record's size: the pointing hand of the
// overlay (an arrow pointing right, which the pointer turns towards its target) and the
// pictures of the feature introductions, each a small board that shows a brick kind at work
// with the same brick art the board draws.
#pragma once

#include <string>

#include "sdl/Pixmap.h"

namespace rb::sdl::IntroArt {

enum class Subject {
  None,
  ExtraBall,
  Ordinary,
  RowBreaker,
  ColumnBreaker,
  CrossBreaker,
  AreaBreaker,
  RowLaser,
  ColumnLaser,
  CrossLaser,
};

// The subject of "intro_row_breaker" and the like; None for other names.
Subject SubjectOf(const std::string& spriteName);
bool IsPointer(const std::string& spriteName);

Pixmap Picture(Subject subject, int width, int height);
Pixmap Pointer(int width, int height);

}  // namespace rb::sdl::IntroArt
