# Shared by the scripts beside this one. Source it; it moves to the top of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_packages=(g++ make cmake pkg-config libsdl2-dev libsdl2-mixer-dev libcairo2-dev libfreetype-dev fonts-play)

# Whether the machine has what a Debian package provides, however it got there.
have() {
    case $1 in
    g++) command -v c++ ;;
    libsdl2-dev) pkg-config --exists sdl2 ;;
    libsdl2-mixer-dev) pkg-config --exists SDL2_mixer ;;
    libcairo2-dev) pkg-config --exists cairo-ft ;;
    libfreetype-dev) pkg-config --exists freetype2 ;;
    libgtest-dev) pkg-config --exists gtest ;;
    libgmock-dev) pkg-config --exists gmock ;;
    libbenchmark-dev) pkg-config --exists benchmark ;;
    fonts-play) [[ $(find /usr/share/fonts /usr/local/share/fonts ~/.local/share/fonts -name Play-Bold.ttf) ]] ;;
    xvfb) command -v xvfb-run ;;
    x11-apps) command -v xwd ;;
    *) command -v "$1" ;;
    esac >/dev/null 2>&1
}

# need [package...]: installs whatever is missing of the game's packages and these.
need() {
    local package missing=() sudo=()
    for package in "${game_packages[@]}" "$@"; do
        have "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo)
    if ! have apt-get || { ((EUID != 0)) && ! have sudo; }; then
        echo "Please install these (the names are Debian's), then run this again: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build <folder> <target> [CMake option...]
build() {
    cmake -S . -B "$1" --log-level=WARNING "${@:3}"
    cmake --build "$1" --target "$2" --parallel "$(nproc)"
}

# build_optimised <target> [CMake option...]
build_optimised() {
    build build "$1" -DCMAKE_BUILD_TYPE=Release "${@:2}"
}
