/*
 * Chooses a refusal's wording by language index and hands it to the toast, doing nothing more when
 * there is no toast.
 */
#include "game/board/RefusalLine.h"

#include "engine/core/Check.h"
#include "engine/localisation/Localization.h"
#include "game/board/Car.h"
#include "game/ui/InformationPopupController.h"

// Index 2 returns lines[2]; 3 or -1 falls outside the array, so the English line goes to Translate
// instead.
std::string RefusalLine::Text(const Lines& lines, int languageIndex) {
    if (languageIndex >= 0 && languageIndex < static_cast<int>(lines.size()))
        return lines[static_cast<size_t>(languageIndex)];
    return engine::Localization::Translate(lines[0]);
}

void RefusalLine::Show(const Lines& lines) {
    InformationPopupController* toast =
        MD_REQUIRE(InformationPopupController::Instance(), "a level scene builds it");
    if (!toast) return;
    toast->ShowNotification("");
    toast->CantSellText(Text(lines, Car::languageIndex ? Car::languageIndex() : 0));
}
