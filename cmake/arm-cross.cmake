# The body of the ARM toolchain files (arm-linux-gnueabi.cmake, aarch64-linux-gnu.cmake):
# the cross compiler of arm_triplet against the private sysroot that scripts/arm.sh
# unpacks (build/<arm_build>-sysroot), programs run under arm_qemu with the CPU model
# MORLAVIA_ARM_CPU (arm_cpu unless set). The including file sets arm_processor,
# arm_triplet, arm_build, arm_qemu, arm_cpu, arm_cpu_note and arm_needs_libatomic.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${arm_processor})
set(CMAKE_LIBRARY_ARCHITECTURE ${arm_triplet})
set(CMAKE_C_COMPILER ${arm_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${arm_triplet}-g++)
# Everything is built by the same GCC, so its notes on ABI changes since GCC 7 do not apply.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")

set(MORLAVIA_ARM_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/${arm_build}-sysroot" CACHE PATH
    "Unpacked ARM libraries (SDL 1.2, SDL_ttf, GoogleTest and their run-time dependencies)")
set(MORLAVIA_ARM_CPU ${arm_cpu} CACHE STRING "CPU model ${arm_qemu} emulates (${arm_cpu_note})")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MORLAVIA_ARM_SYSROOT MORLAVIA_ARM_CPU MORLAVIA_SANITIZE)
get_filename_component(sysroot "${MORLAVIA_ARM_SYSROOT}" ABSOLUTE)

# The compiler keeps its own C and C++ runtime (/usr/<triplet>); libraries and
# packages are looked up only in the sysroot, programs only on the host.
set(CMAKE_FIND_ROOT_PATH "${sysroot}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_DIR} "")
set(ENV{PKG_CONFIG_LIBDIR} "${sysroot}/usr/lib/${arm_triplet}/pkgconfig:${sysroot}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${sysroot}")

# The shared libraries' own dependencies are found in the sysroot at link time. ARMv5 has
# no 8-byte atomic instructions: there (arm_needs_libatomic) the sanitizers' run-time
# libraries take them from libatomic, which the compiler driver does not link by itself.
set(arm_link_flags "-Wl,-rpath-link,${sysroot}/lib/${arm_triplet}:${sysroot}/usr/lib/${arm_triplet}")
string(APPEND arm_link_flags ":${sysroot}/usr/lib/${arm_triplet}/pulseaudio")
if(arm_needs_libatomic AND (MORLAVIA_SANITIZE OR "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS}" MATCHES "-fsanitize"))
  string(APPEND arm_link_flags " -latomic")
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT "${arm_link_flags}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${arm_link_flags}")

# LeakSanitizer stops the world with ptrace, which user-mode emulation cannot do; leaks
# are found by the native sanitizer build. (The sanitizers read the environment from
# /proc/self/environ, so the setting goes to the emulator's own environment.)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env ASAN_OPTIONS=detect_leaks=0 ${arm_qemu} -cpu ${MORLAVIA_ARM_CPU} -L "${sysroot}")
