# Cross build for 32-bit ARM Linux, ARMv7 with hardware floating point
# (Debian's armhf, Raspberry Pi OS's 32-bit), with g++-arm-linux-gnueabihf.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(QS_TRIPLE arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
