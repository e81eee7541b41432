#pragma once

#include "Canvas.h"
#include "PieceStyle.h"

namespace artgen {

// Pictures for reviewing the art at a glance: every piece level of every theme, or a few at full size.
class ContactSheet {
  public:
    static Canvas pieces();
    static Canvas closeup(Theme theme);
};

}  // namespace artgen
