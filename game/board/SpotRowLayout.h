#pragma once
#include "engine/core/Component.h"

// Places the visible spots of one board row side by side, `spacing` apart and centred on the
// row, so a row that is not yet full keeps its spots in the middle. Hidden spots take no place.
class SpotRowLayout : public engine::Component {
  public:
    float spacing = 1.15f;

    void Arrange();
};
