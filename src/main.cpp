#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform/sdl/desktop.h"
#include "shell/identity.h"
#include "shell/vexlor.h"

int main() {
    try {
        platform::sdl::Desktop desktop(vexlor::Creator, vexlor::kTitle);
        vexlor::Vexlor game(desktop.platform());
        desktop.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "vexlor: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
