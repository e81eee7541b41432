#pragma once
#include <memory>

#include "game/sdk/UPlatType.h"

namespace OrvaneSDKPUSH {
class IPush;
}
namespace OrvaneSDKANALY {
class IAnaly;
}
namespace OrvaneSDKUSER {
class IUser;
}
namespace OrvaneSDKLOG {
class ILog;
}

// Picks each SDK service's platform implementation on first use and keeps it for
// the whole run: the editor ones inside the engine's editor and on a desktop
// build (which has no Java half; ads then follow DesktopAds' mode), the Android
// ones elsewhere.
class OrvaneControl {
  public:
    static UPlatType mPlat;
    static std::shared_ptr<OrvaneSDKPUSH::IPush> mPush;
    static std::shared_ptr<OrvaneSDKANALY::IAnaly> mAnaly;
    static std::shared_ptr<OrvaneSDKUSER::IUser> mUser;
    static std::shared_ptr<OrvaneSDKLOG::ILog> mLog;

    static OrvaneSDKPUSH::IPush& getPushImpl();
    static OrvaneSDKANALY::IAnaly& getAnalyImpl();
    static OrvaneSDKUSER::IUser& getUserImpl();
    static OrvaneSDKLOG::ILog& getLogImpl();

    // True where there is no SDK to call: the editor and desktop builds.
    static bool UsesEditorImplementations();
    // Forgets every implementation so the next use picks again (a test's fresh start).
    static void Reset();
};
