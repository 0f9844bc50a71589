#pragma once
// What the advertising code uses of the service framework's base.
#include "src/services/Core/KorvelLog.h"
#include "src/services/Core/ShowToastMessageAndroid.h"
#include "src/services/Core/Singleton.h"
#include "src/services/Firebase/RemoteConfigManager.h"
#include "src/services/Keys/AdFormat.h"
#include "src/services/Keys/KeyAds.h"
#include "src/services/Keys/KeyTest.h"
#include "src/services/Tracking/AnalyticsManager.h"
#include "src/services/Tracking/TrackingManager.h"
#include "src/services/Tracking/TrackingParams.h"
