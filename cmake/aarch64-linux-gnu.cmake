# Toolchain for 64-bit ARM (Debian arm64: ARMv8-A, AArch64), against the private sysroot
# that scripts/arm.sh unpacks; programs run under qemu-aarch64 as a Cortex-A53, the core
# of most 64-bit handhelds.
set(arm_processor aarch64)
set(arm_triplet aarch64-linux-gnu)
set(arm_build arm64)
set(arm_qemu qemu-aarch64)
set(arm_cpu cortex-a53)
set(arm_cpu_note "the Cortex-A53 of most 64-bit handhelds")
set(arm_needs_libatomic OFF)
include(${CMAKE_CURRENT_LIST_DIR}/arm-cross.cmake)
