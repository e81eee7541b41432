/*
 * Chooses the SDK implementations for the running platform and holds one of each. A get function
 * builds its object on first use and returns the same one until Reset. The editor and desktop get
 * the Editor classes or DesktopAds, mobile the GP classes.
 */
#include "game/sdk/OrvaneControl.h"

#include "engine/platform/Application.h"
#include "game/sdk/Analy_Editor.h"
#include "game/sdk/Analy_GP.h"
#include "game/sdk/DesktopAds.h"
#include "game/sdk/Log_Editor.h"
#include "game/sdk/Log_GP.h"
#include "game/sdk/Push_Editor.h"
#include "game/sdk/Push_GP.h"
#include "game/sdk/User_Editor.h"
#include "game/sdk/User_GP.h"

// Appears in the not-implemented messages; the choice of classes below doesn't consult it, and
// Reset leaves it alone.
UPlatType OrvaneControl::mPlat = UPlatType::GP;
std::shared_ptr<OrvaneSDKPUSH::IPush> OrvaneControl::mPush;
std::shared_ptr<OrvaneSDKANALY::IAnaly> OrvaneControl::mAnaly;
std::shared_ptr<OrvaneSDKUSER::IUser> OrvaneControl::mUser;
std::shared_ptr<OrvaneSDKLOG::ILog> OrvaneControl::mLog;

bool OrvaneControl::UsesEditorImplementations() {
    return engine::Application::isEditor() || !engine::Application::isMobilePlatform();
}

OrvaneSDKPUSH::IPush& OrvaneControl::getPushImpl() {
    if (!mPush) {
        // Ads alone split editor from desktop, so the editor is tested first;
        // UsesEditorImplementations() is true for both and would hide Push_Editor.
        if (engine::Application::isEditor())
            mPush = std::make_shared<OrvaneSDKPUSH::Push_Editor>();
        else if (UsesEditorImplementations())
            mPush = std::make_shared<DesktopAds>();
        else
            mPush = std::make_shared<OrvaneSDKPUSH::Push_GP>();
    }
    return *mPush;
}

OrvaneSDKANALY::IAnaly& OrvaneControl::getAnalyImpl() {
    if (!mAnaly) {
        if (UsesEditorImplementations())
            mAnaly = std::make_shared<OrvaneSDKANALY::Analy_Editor>();
        else
            mAnaly = std::make_shared<OrvaneSDKANALY::Analy_GP>();
    }
    return *mAnaly;
}

OrvaneSDKUSER::IUser& OrvaneControl::getUserImpl() {
    if (!mUser) {
        if (UsesEditorImplementations())
            mUser = std::make_shared<OrvaneSDKUSER::User_Editor>();
        else
            mUser = std::make_shared<OrvaneSDKUSER::User_GP>();
    }
    return *mUser;
}

OrvaneSDKLOG::ILog& OrvaneControl::getLogImpl() {
    if (!mLog) {
        if (UsesEditorImplementations())
            mLog = std::make_shared<OrvaneSDKLOG::Log_Editor>();
        else
            mLog = std::make_shared<OrvaneSDKLOG::Log_GP>();
    }
    return *mLog;
}

// Don't keep a reference from a get function across this call. The next get builds a fresh object,
// and a new Log_GP needs its own Init.
void OrvaneControl::Reset() {
    mPush.reset();
    mAnaly.reset();
    mUser.reset();
    mLog.reset();
}
