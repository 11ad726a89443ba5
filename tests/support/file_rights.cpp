/*
 * Reads the caller's capability sets from the kernel, clears three file-access rights in the
 * effective set and writes the result back; a failure of either call throws.
 */
#include "support/file_rights.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <system_error>

namespace velmora::test {

void heedFileModes() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, rights) != 0)
        throw std::system_error(errno, std::generic_category());
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // Each word holds 32 rights, so right 2 is bit 2 of word 0.
        rights[right / 32].effective &= ~(1u << (right % 32));
    }
    if (syscall(SYS_capset, &header, rights) != 0)
        throw std::system_error(errno, std::generic_category());
}

}  // namespace velmora::test
