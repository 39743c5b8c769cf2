# Shared by ./play and ./check. The caller sets $root to the project's folder.

fail() {
    echo "error: $*" >&2
    exit 1
}

# Installs what is missing of packages.txt. With "check", also what only the tests need.
install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "this is not a Debian system; install the likes of tools/scripts/packages.txt and build with CMake"
    local missing=() package use
    while read -r package use; do
        [[ -z $package || $package == \#* || ( -n $use && $use != "${1:-}" ) ]] && continue
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done <"$root/tools/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed"
}

# build PRESET [TARGET]
build() {
    (
        cd "$root"
        [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING || exit
        cmake --build --preset "$1" ${2:+--target "$2"}
    ) || fail "the $1 build failed"
}
