#pragma once
// Root passes every permission check through two capabilities; with them out of its effective
// set it meets the permission bits as any player does. They stay permitted, so they come back.
// Linux only.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class PermissionBitsObeyed {
public:
    PermissionBitsObeyed() {
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header_, lowered);
    }
    ~PermissionBitsObeyed() { syscall(SYS_capset, &header_, saved_); }
    PermissionBitsObeyed(const PermissionBitsObeyed&) = delete;
    PermissionBitsObeyed& operator=(const PermissionBitsObeyed&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};
