/*
 * Copies the popup controller's current state into one JSON object, reading it afresh on each call
 * and changing nothing.
 */
#include "game/scenes/IdlePopupDump.h"

#include "game/rewards/IdleEarningsPopupController.h"
#include "game/scenes/DumpJson.h"

IdlePopupDump::Json IdlePopupDump::Section() {
    IdleEarningsPopupController* popup = IdleEarningsPopupController::Instance();
    // A null pointer converts to JSON null, not to an empty object.
    if (!popup) return nullptr;
    Json j;
    j["open"] = popup->IsOpen();
    j["lastIdleEarnings"] = DumpJson::FromValue(popup->lastIdleEarnings);
    j["text"] = popup->EarningsText();
    j["doublerShown"] = popup->DoublerShown();
    j["watchedIdleAd"] = popup->watchedIdleAd;
    return j;
}
