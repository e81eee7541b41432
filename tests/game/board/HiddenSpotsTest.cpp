#include <gtest/gtest.h>

#include "game/board/BoardFixture.h"

using Quarrystone::Ferrowind::Value;

// A racing piece left on a locked spot (as a stale save might leave it) must neither pay into the
// shown rate or the time-away rate nor light up as a merge partner.
TEST(HiddenSpots, AreLeftOutOfBothRatesAndTheMergeHighlights) {
    BoardFixture f;
    f.Step();
    Car* held = f.Place(1);
    Car* hidden = f.game->SpawnNewCarForParking(f.spots[7], 1, false, true, false, true);
    ASSERT_NE(hidden, nullptr);
    hidden->IsRacing(true);
    EXPECT_EQ(f.board->GetCurrentTotalCurrencyPerSecond(), Value(0));
    EXPECT_EQ(f.board->GetCurrentTotalCurrencyPerSecondIgnoreHyper(), Value(0));
    f.board->ShowAvailableSpots(held, 1);
    EXPECT_FALSE(f.spots[7]->IsMergeHighlighted());
    f.board->HideAvailableSpots();

    Car* racer = f.Place(1);
    racer->IsRacing(true);
    EXPECT_EQ(f.board->GetCurrentTotalCurrencyPerSecond(), racer->CurrencyPerSec()) << "visible racers count";
    EXPECT_EQ(f.board->GetCurrentTotalCurrencyPerSecondIgnoreHyper(), racer->CurrencyPerSecIgnoreHyper());
}
