# Cross build for IBM Z Linux (Debian's s390x), a big-endian processor, with
# g++-s390x-linux-gnu; for the tests only.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(QS_TRIPLE s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
