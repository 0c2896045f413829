# Installs Debian packages and cross-builds the libraries that Debian has no MinGW package for.

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
    command -v apt-get >/dev/null || die "the set-up needs Debian 12 (apt-get was not found)"
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]} (this can take minutes)"
    if ((EUID != 0)); then
        command -v sudo >/dev/null && sudo true || die "run as root, or set up sudo, to install these"
    fi
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    # An unreachable third-party source fails the update, though Debian's own lists are then fine.
    logged apt-update eval 'as_root apt-get update || true'
    logged apt-install as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# private_apt <work folder> <deb|deb-src> <suite> <apt-get arguments...>
# Fetches into the work folder from the machine's own Debian mirror, leaving apt's set-up as it is.
private_apt() (
    cd "$1"
    mirror() {
        apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Codename: bookworm' | sed -n 1p
    }
    [[ -n $(mirror) ]] || logged apt-update eval 'as_root apt-get update || true'
    [[ -n $(mirror) ]] || die "apt knows no Debian 12 (bookworm) mirror"

    mkdir -p lists/partial parts
    echo "$2 [arch=$(dpkg --print-architecture)] $(mirror) $3 main" >sources.list
    local options=(-o "Dir::Etc::SourceList=$PWD/sources.list" -o "Dir::Etc::SourceParts=$PWD/parts"
        -o "Dir::State::Lists=$PWD/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
    logged apt-private-update apt-get "${options[@]}" update
    logged apt-private-fetch apt-get "${options[@]}" "${@:4}"
)

# cached <name> <recipe>: makes $CACHE/<name> unless it was made by this very recipe. The recipe
# starts in an empty work folder and fills ./out, which enters the cache only when complete.
cached() (
    local target=$CACHE/$1 stamp work
    stamp=$(declare -f "$2" | cksum)
    mkdir -p "$CACHE"
    exec 9>"$CACHE/lock"
    flock 9
    [[ $(cat "$target/recipe" 2>/dev/null) != "$stamp" ]] || return 0

    work=$(mktemp -d)
    trap "rm -rf '$work'" EXIT
    cd "$work"
    mkdir out
    "$2"
    rm -rf "$target"
    mv out "$target"
    echo "$stamp" >"$target/recipe"
)

build_openssl() {
    say "Cross-building OpenSSL from Debian's source package (about a minute, once)"
    private_apt "$PWD" deb-src bookworm source openssl
    cd openssl-*/
    logged openssl-configure ./Configure mingw --cross-compile-prefix=i686-w64-mingw32- CC=gcc-win32 \
        no-shared no-tests no-module no-dso no-engine no-sock no-ui-console no-asm no-async no-ec no-dh \
        no-dsa no-cms no-ct no-ocsp no-ts no-srp no-cmp no-err no-autoload-config \
        -D_WIN32_WINNT=0x0501 -Os
    logged openssl-headers make build_generated
    logged openssl-build make -j "$(nproc)" libcrypto.a
    install -D -m 644 -t ../out/include/openssl include/openssl/*.h
    install -m 644 libcrypto.a LICENSE.txt ../out
    cd ..
}

build_libpng() {
    say "Cross-building libpng from Debian's source package (once)"
    private_apt "$PWD" deb-src bookworm source libpng1.6
    logged libpng-configure cmake -S libpng1.6-*/ -B work -G Ninja --toolchain "$ROOT/cmake/mingw32.cmake" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$PWD/out" \
        -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
    logged libpng-build cmake --build work --target install
    install -m 644 libpng1.6-*/LICENSE out/LICENSE.txt
    # zlib's licence is the opening comment of its header.
    sed '/\*\//q' /usr/i686-w64-mingw32/include/zlib.h >out/zlib-LICENSE.txt
}

# The emulator of plain Debian 12 takes most of a minute to start each Wine process.
fetch_qemu() {
    say "This kernel does not run 32-bit programs; fetching an emulator for Wine (once)"
    private_apt "$PWD" deb bookworm-backports download qemu-user/bookworm-backports
    dpkg -x qemu-user_*.deb package
    cp package/usr/bin/qemu-i386 out
}

setup_build_tools() {
    install_packages g++-mingw-w64-i686-win32 libz-mingw-w64-dev doctest-dev cmake ninja-build \
        make dpkg-dev python3
    cached openssl build_openssl
    cached libpng build_libpng
    mkdir -p "$BUILD"
    ln -sfn "$CACHE" "$BUILD/deps"
}

setup_wine() {
    install_packages wine wine32:i386 wine64 fonts-wine fonts-dejavu-core
}
