/*
 * Forwards each drawing or head-position request to the dragon, dinosaur or fish class that
 * matches the style's theme. Callers need not know the body plans, and a new theme needs a case in
 * all three switches.
 */
#include "CreatureArt.h"

namespace artgen {

void CreatureArt::side(Canvas& c, const PieceStyle& s) {
    switch (s.theme) {
        case Theme::Dragons:
            DragonArt::side(c, s);
            break;
        case Theme::Dinosaurs:
            DinosaurArt::side(c, s);
            break;
        case Theme::Fish:
            FishArt::side(c, s);
            break;
    }
}

void CreatureArt::top(Canvas& c, const PieceStyle& s) {
    switch (s.theme) {
        case Theme::Dragons:
            DragonArt::top(c, s);
            break;
        case Theme::Dinosaurs:
            DinosaurArt::top(c, s);
            break;
        case Theme::Fish:
            FishArt::top(c, s);
            break;
    }
}

Point CreatureArt::headCenter(const PieceStyle& s) {
    switch (s.theme) {
        case Theme::Dragons:
            return DragonArt::headCenter(s);
        case Theme::Dinosaurs:
            return DinosaurArt::headCenter(s);
        case Theme::Fish:
            return FishArt::headCenter(s);
    }
    // Reached only when theme holds none of the listed values; it answers with the middle of the
    // design box.
    return {50, 50};
}

}  // namespace artgen
