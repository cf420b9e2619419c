# The Debian 12 packages that the project needs, and the function that installs the missing ones.

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold librsvg2-dev
    libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev libglm-dev
    libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev
    libfmt-dev libspdlog-dev libcli11-dev libmd-dev
    fonts-inter libgl1 libegl1 libgl1-mesa-dri ca-certificates
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev chrony)
ci_packages=(clang-format-19 xvfb xauth xdotool sqlite3)
sound_packages=(sox libsox-fmt-base abcmidi fluidsynth fluid-soundfont-gm)

install_packages() {
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update >&2 </dev/null
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >&2 </dev/null
}
