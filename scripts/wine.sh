# Starts a virtual display and a private Wine prefix, and stops both when the script ends.

WINE_HOME=/usr/lib/wine

stop_wine_and_display() {
    if [[ -n ${SORVANCE_WINE:-} ]]; then
        "$WINE_HOME/wineserver" -k 2>/dev/null || true
        "$WINE_HOME/wineserver" -w 2>/dev/null || true
    fi
    if [[ -n ${XVFB_PID:-} ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
}
unset SORVANCE_WINE XVFB_PID
trap stop_wine_and_display EXIT
trap 'exit 130' INT TERM HUP

start_display() {
    install_packages xvfb
    local number=$BUILD/logs/display-$$ tries=0
    mkdir -p "$BUILD/logs"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset \
        3>"$number" >"$BUILD/logs/xvfb.log" 2>&1 &
    XVFB_PID=$!
    until [[ -s $number ]]; do
        ((++tries < 300)) || die "the virtual display did not start; see $BUILD/logs/xvfb.log"
        sleep 0.1
    done
    export DISPLAY=:$(<"$number")
    rm "$number"
}

# Wine starts every process through the wine-preloader beside its loader, so a private copy of the
# loader with a script in that place runs all of Wine under the emulator.
make_emulated_wine() {
    local root=$BUILD/wine/emulated
    cached qemu fetch_qemu
    mkdir -p "$root/lib/wine"
    cp -u "$WINE_HOME/wine" "$WINE_HOME/wineserver" "$root/lib/wine"
    ln -sfn /usr/lib/i386-linux-gnu "$root/lib/i386-linux-gnu"
    ln -sfn /usr/share "$root/share"
    printf '#!/bin/sh\nWINELOADERNOEXEC=1 exec "%s" "$@"\n' "$CACHE/qemu/qemu-i386" \
        >"$root/lib/wine/wine-preloader"
    chmod +x "$root/lib/wine/wine-preloader"
}

# Wine takes its language from the locale's name alone, but needs the locale itself for file names and
# arguments that are not plain ASCII.
provide_locales() {
    install_packages locales
    export LOCPATH=$BUILD/wine/locales
    mkdir -p "$LOCPATH"
    local name
    for name in "$@"; do
        [[ -f $LOCPATH/$name/LC_CTYPE ]] || logged locale localedef -i "${name%.*}" -f UTF-8 "$LOCPATH/$name"
    done
}

# start_wine <name>: boots the prefix build/wine/<name> and installs the current build into it.
start_wine() {
    setup_wine
    mkdir -p "$BUILD/wine"
    exec 8>"$BUILD/wine/$1.lock"
    flock -n 8 || die "another ./dev is using build/wine/$1"

    export WINEPREFIX=$BUILD/wine/$1 WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES='mscoree=;mshtml=;winemenubuilder.exe=;winedbg.exe=;netapi32,wlanapi,setupapi,hhctrl.ocx,cacls.exe=n,b'
    export LC_ALL=C.UTF-8
    if "$WINE_HOME/wine" --version >/dev/null 2>&1; then
        export SORVANCE_WINE=native
    else
        make_emulated_wine
        export SORVANCE_WINE=emulated
    fi

    [[ -f $WINEPREFIX/ready ]] || say "Making a Wine prefix in build/wine/$1 (once)"
    # Debian's Wine does not find its own fonts. This one has the symbols of title bars and check boxes;
    # the others lack Hebrew, so texts are better off in the machine's fonts.
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp -u /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts"
    # A server that outlives its clients spares every later process the boot.
    "$WINE_HOME/wineserver" -k 2>/dev/null || true
    "$WINE_HOME/wineserver" -p 8>&- >/dev/null 2>&1
    logged wineboot "$ROOT/scripts/wine" wineboot 8>&-
    touch "$WINEPREFIX/ready"

    local component
    for component in product sandbox; do
        logged install cmake --install "$BUILD" --component $component --prefix "$WINEPREFIX/drive_c/Program Files"
    done
}
