#pragma once
// Device queries. The screen, reachability, device id and platform are settings of the World.
#include <string>
#include <vector>

namespace Framework {

class DeviceInfo {
public:
    // The longer screen side over the shorter is at least 2.0.
    static bool IsTallPhone();
    // The same ratio is at most 1.775.
    static bool IsIpad();
    // Fixed for the build.
    static constexpr bool IsAndroid = true;
    static constexpr bool IsIOS = false;
    static constexpr bool IsWebGL = false;
    static constexpr bool IsDevelopment = false;
    static constexpr bool IsNoTracking = false;

    // Reachability is anything but not reachable.
    static bool HasInternet();
    // The IPv4 addresses of the device's own host name, dotted, in the order the look-up gives.
    static std::vector<std::string> GetLocalIPAddress();
    // The device's id, stable across runs: cached for the run, kept in the preference "didu"
    // (taken from the device's unique identifier the first time).
    static std::string GetUDID();
    // On Android, opens the system's Wi-Fi settings. A bridge failure is logged as an error.
    static void OpenDeviceWifiSetting();
};

}  // namespace Framework
