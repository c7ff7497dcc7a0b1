# Shared by ./play and ./test; source it from the project's root.

# Installs those of scripts/packages.txt that are missing, and does nothing when all are there.
install_packages() {
    local wanted installed missing
    wanted=$(grep -v '^\(#\|$\)' scripts/packages.txt | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds the targets, or everything, in build/PRESET.
build() {
    local preset=$1
    shift
    if [[ ${CI:-} == true ]]; then
        cmake --preset "$preset" -DQORIN_WERROR=ON >/dev/null
    elif [[ ! -f build/$preset/build.ninja ]]; then
        cmake --preset "$preset" >/dev/null
    fi
    cmake --build "build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
