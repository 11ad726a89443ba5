# Sourced by the other scripts: installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${VELMORA_JOBS:-$(nproc)}

# install_missing_packages [LIST...]: the packages of these lists, packages.txt by default.
install_missing_packages() {
    local package missing=() as_root=() lists=("$@")
    ((${#lists[@]})) || lists=("$root/packages.txt")
    for package in $(sed 's/#.*//' "${lists[@]}"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $root/$folder/build.ninja ]] ||
        cmake -S "$root" --preset "$preset" ${CI:+-DVELMORA_WERROR=ON}
    cmake --build "$root/$folder" -j "$jobs" ${1:+--target "$@"}
}
