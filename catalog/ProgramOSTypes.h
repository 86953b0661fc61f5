// The platform the program runs on, handed to the windows that need it.
#pragma once

class ProgramOSTypes {
public:
  enum OS_TYPE : int {
    WINDOWS_OS = 0,
    LINUX_OS = 1  ///< this platform
  };
  static constexpr OS_TYPE THIS_PLATFORM = LINUX_OS;
};
