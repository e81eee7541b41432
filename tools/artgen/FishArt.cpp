#include "CreatureArt.h"
#include "Decor.h"

namespace artgen {
Point FishArt::headCenter(const PieceStyle&) { return {66, 40}; }
void FishArt::side(Canvas&, const PieceStyle&) {}
void FishArt::top(Canvas&, const PieceStyle&) {}
}  // namespace artgen
