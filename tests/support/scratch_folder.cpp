/*
 * Makes a uniquely named folder, as mkdtemp replaces the XXXXXX in place, and removes it with its
 * contents at the end.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vexlor::test {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vexlor-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace vexlor::test
