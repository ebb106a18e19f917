/* A plugin for qemu's user-mode emulation that counts the guest instructions executed
 * between two marker functions: every translated block adds its instruction count to a
 * total as it runs, and the blocks that start at the markers' addresses (begin=ADDRESS,
 * end=ADDRESS) note the total; each end prints "counted N" on stderr, the run's total
 * ends it. Built by scripts/bench-strength with the host's C compiler:
 *
 *   qemu-arm -plugin ./libqemu_count.so,begin=0x40000e60,end=0x40000e64 PROGRAM ...
 *
 * The few calls of qemu's plugin interface it uses are declared here (Debian packages no
 * header for it); version 1 of the interface, qemu 4.2 and later. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef uint64_t qemu_plugin_id_t;
struct qemu_plugin_tb;
struct qemu_info_t;

__attribute__((visibility("default"))) int qemu_plugin_version = 1;

enum { CallbackWithoutRegisters = 0 };  /* QEMU_PLUGIN_CB_NO_REGS */
enum { InlineAddU64 = 0 };              /* QEMU_PLUGIN_INLINE_ADD_U64 */

void qemu_plugin_register_vcpu_tb_trans_cb(qemu_plugin_id_t id,
                                           void (*cb)(qemu_plugin_id_t id, struct qemu_plugin_tb* tb));
void qemu_plugin_register_vcpu_tb_exec_cb(struct qemu_plugin_tb* tb, void (*cb)(unsigned int vcpu, void* data),
                                          int flags, void* data);
void qemu_plugin_register_vcpu_tb_exec_inline(struct qemu_plugin_tb* tb, int op, void* counter, uint64_t add);
size_t qemu_plugin_tb_n_insns(const struct qemu_plugin_tb* tb);
uint64_t qemu_plugin_tb_vaddr(const struct qemu_plugin_tb* tb);
void qemu_plugin_register_atexit_cb(qemu_plugin_id_t id, void (*cb)(qemu_plugin_id_t id, void* data), void* data);

static uint64_t total, beginAddress, endAddress, totalAtBegin;

static void atBegin(unsigned int vcpu, void* data)
{
    (void)vcpu;
    (void)data;
    totalAtBegin = total;
}

static void atEnd(unsigned int vcpu, void* data)
{
    (void)vcpu;
    (void)data;
    fprintf(stderr, "counted %llu\n", (unsigned long long)(total - totalAtBegin));
}

static void translated(qemu_plugin_id_t id, struct qemu_plugin_tb* tb)
{
    (void)id;
    uint64_t address = qemu_plugin_tb_vaddr(tb);
    if (address == beginAddress)
        qemu_plugin_register_vcpu_tb_exec_cb(tb, atBegin, CallbackWithoutRegisters, NULL);
    if (address == endAddress)
        qemu_plugin_register_vcpu_tb_exec_cb(tb, atEnd, CallbackWithoutRegisters, NULL);
    qemu_plugin_register_vcpu_tb_exec_inline(tb, InlineAddU64, &total, qemu_plugin_tb_n_insns(tb));
}

static void atExit(qemu_plugin_id_t id, void* data)
{
    (void)id;
    (void)data;
    fprintf(stderr, "total %llu\n", (unsigned long long)total);
}

__attribute__((visibility("default"))) int qemu_plugin_install(qemu_plugin_id_t id, const struct qemu_info_t* info,
                                                               int argc, char** argv)
{
    (void)info;
    for (int i = 0; i < argc; ++i) {
        if (strncmp(argv[i], "begin=", 6) == 0)
            beginAddress = strtoull(argv[i] + 6, NULL, 0);
        if (strncmp(argv[i], "end=", 4) == 0)
            endAddress = strtoull(argv[i] + 4, NULL, 0);
    }
    qemu_plugin_register_vcpu_tb_trans_cb(id, translated);
    qemu_plugin_register_atexit_cb(id, atExit, NULL);
    return 0;
}
