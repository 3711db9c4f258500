# What ./run, ./test, ./bench and CI share: installing the missing packages, and building. Source it from the root.

install_packages() {
    local package missing=() reasons=()
    while read -r package _ reason; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
            missing+=("$package")
            reasons+=("  $package: $reason")
        fi
    done < <(grep '^[a-z]' packages.txt)
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Install what packages.txt lists, then use: cmake --preset default" >&2
        return 1
    fi
    echo "KorvelithGo needs these Debian packages, and installs them now:"
    printf '%s\n' "${reasons[@]}"
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing takes administrator rights: run this once as root, or install sudo." >&2
            return 1
        fi
        echo "Installing takes administrator rights, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=build
    shift
    [[ $preset == default ]] || folder=build/$preset
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}
