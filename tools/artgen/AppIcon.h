#pragma once
#include <string>

#include "Canvas.h"

namespace artgen {

// The launcher icon: a young dragon on a rounded sky tile, drawn at each
// size of the desktop icon theme rather than scaled from one picture.
class AppIcon {
  public:
    static Canvas draw(int size);
    // DIR/hicolor/NxN/apps/mergederby.png for every size; false when one cannot be written.
    static bool writeTheme(const std::string& dir);
};

}  // namespace artgen
