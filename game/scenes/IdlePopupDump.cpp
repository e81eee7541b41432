#include "game/scenes/IdlePopupDump.h"

#include "game/rewards/IdleEarningsPopupController.h"
#include "game/scenes/DumpJson.h"

// A dump reports what exists, so its silent Instance() lookups are optional: a scene without
// the object (the showcase, a broken level) answers with that part empty, and the game goes on.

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
