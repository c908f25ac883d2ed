// Classifies the device once at start-up, for layouts and for the default graphics options.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace vellora {

class DeviceSpecific {
 public:
  enum class IOS_Type { _iphone, _iphone6, _iphoneX, _iphoneXSmart, _ipad, _unknow };

  static constexpr int kLowLevel = 3;
  static constexpr int kHighLevel = 5;

  static void Init() { CheckDeviceSpecific(); }
  static IOS_Type CheckDeviceSpecific();
  /// Whether the screen has a notch.
  static bool IphoneX() { return _iosDevice == IOS_Type::_iphoneX || _iosDevice == IOS_Type::_iphoneXSmart; }
  static bool Ipad() { return _iosDevice == IOS_Type::_ipad; }

  static void InitLevelQuality();
  static int RateDevice(int sdkVersion, int memoryMb);
  /// A desktop counts as recent enough.
  static int GetAndroidSdkVersion();
  static int GetLevelDevice() { return _levelDevice; }

  static inline IOS_Type _iosDevice = IOS_Type::_iphone;
  static inline int _levelDevice = 0;
  /// Pixel sizes of notched screens.
  static const std::array<Vec2, 6> ScreenIPhoneX;
};

}  // namespace vellora
