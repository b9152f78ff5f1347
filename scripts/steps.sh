# Shared by ./play and ./check: named steps that stop the script at the first failure.

# step TITLE ADVICE COMMAND...
step() {
    local title=$1 advice=$2
    shift 2
    printf '\n== %s\n' "$title"
    "$@" || {
        printf '\n%s failed. %s\n' "$title" "$advice" >&2
        exit 1
    }
}

# install_and_configure PRESET PACKAGE_GROUPS [CMAKE_OPTION...]
install_and_configure() {
    local preset=$1 groups=$2
    shift 2
    # shellcheck disable=SC2086
    step "Installing packages" "scripts/packages.txt lists what is needed." scripts/install_packages.sh $groups
    step "Configuring" "CMake names the missing tool or library above." cmake --preset "$preset" --log-level=WARNING "$@"
}
