# The Debian 12 packages that the project needs, and the function that installs the missing ones.

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold librsvg2-dev
    libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev libglm-dev
    libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev
    libfmt-dev libspdlog-dev libcli11-dev libmd-dev
    fonts-inter libgl1 libegl1 libgl1-mesa-dri ca-certificates
)
# The network time tests talk to chrony's server, which is unpacked into build/ rather than installed, so that it does
# not take the place of the system's own time service. These are the libraries that it needs.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libnettle8 libgnutls30 libcap2 libseccomp2)
ci_packages=(clang-format-19 clang-tidy-19 xvfb xauth xdotool sqlite3)
# clang 14 with its runtime, which holds libFuzzer.
fuzz_packages=(clang-14 libclang-rt-14-dev)
sound_packages=(sox libsox-fmt-base abcmidi fluidsynth fluid-soundfont-gm python3-numpy)
screens_packages=(sqlite3 imagemagick python3)
benchmark_packages=(xvfb xauth xdotool python3)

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

# Unpacks a package's files into a folder, without installing it.
unpack_package() {
    local package=$1 folder=$2 scratch
    [[ -d $folder ]] && return 0
    scratch=$(mktemp -d)
    # apt fetches as its own user where it can.
    if ((EUID == 0)); then chown _apt "$scratch" 2>/dev/null || true; fi
    if ! (cd "$scratch" && apt-get download "$package" >&2 </dev/null); then
        local as_root=()
        ((EUID == 0)) || as_root=(sudo)
        "${as_root[@]}" apt-get update >&2 </dev/null
        (cd "$scratch" && apt-get download "$package" >&2 </dev/null)
    fi
    mkdir -p "$folder.part"
    dpkg-deb -x "$scratch"/"$package"_*.deb "$folder.part"
    mv "$folder.part" "$folder"
    rm -rf "$scratch"
}
