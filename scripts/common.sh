# Shared by the scripts of this folder: moves to the project's root and offers `build`.
# OMBRIVEL_PRESET names the CMake preset (release, quick or debug).

cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset=${OMBRIVEL_PRESET:-release}
build_dir=build/$preset
if [ "$preset" = debug ]; then
    export LSAN_OPTIONS="suppressions=$PWD/scripts/leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi

# build [TARGET ...]: installs what is missing, configures and builds.
build() {
    scripts/install-packages
    if [ "${CI:-}" = true ]; then
        cmake --preset "$preset" -DOMBRIVEL_WERROR=ON
    elif [ ! -f "$build_dir/build.ninja" ]; then
        cmake --preset "$preset"
    fi
    cmake --build "$build_dir" ${1:+--target "$@"}
}
