#pragma once
// The about window's "System Info..." command: finds the system's information tool through
// two registry values and starts it; every way it can fail ends at one notice.

#include <functional>
#include <stdexcept>
#include <string>

#include "filesearch.h"
#include "programstart.h"
#include "registry.h"

// A value the registry reports with size 0: not a failed lookup but an error, which ends the
// command at its notice without trying the next lookup.
class SysInfoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// False when the key cannot be opened or the value not read; KeyVal is then empty.
// True otherwise: a text (type 1) or a 32-bit number (type 4, written unsigned) replaces
// KeyVal, any other type leaves it as it was. Throws SysInfoError for a value of size 0.
bool GetKeyValue(RegistrySeam& registry, RegistryRoot KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

void StartSysInfo(RegistrySeam& registry, FileSearch& files, ProgramStart& programs,
                  const std::function<void(const std::string&)>& showNotice);
