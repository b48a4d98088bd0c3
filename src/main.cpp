/*
 * Runs the game on the desktop platform and turns a standard exception into a message and a
 * failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "engine/canvas.h"
#include "platform/sdl/desktop.h"
#include "shell/identity.h"
#include "shell/vexlor.h"

int main() {
    try {
        platform::sdl::Desktop desktop(vexlor::Creator, vexlor::kTitle, vexlor::Canvas::aspectOn);
        // Declared after the desktop, so it is destroyed first.
        vexlor::Vexlor game(desktop.platform());
        desktop.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "vexlor: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
