#include "game/sdk/SDKLink.h"
