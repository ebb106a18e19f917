# Toolchain for 32-bit ARM without a floating-point unit (Debian armel: ARMv5TE, soft
# float), against the private sysroot that scripts/arm.sh unpacks; programs run under
# qemu-arm with an FPU-less CPU model.
set(arm_processor arm)
set(arm_triplet arm-linux-gnueabi)
set(arm_build arm)
set(arm_qemu qemu-arm)
set(arm_cpu arm926)
set(arm_cpu_note "arm926 has no FPU")
set(arm_needs_libatomic ON)
include(${CMAKE_CURRENT_LIST_DIR}/arm-cross.cmake)
