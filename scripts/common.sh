# Places and small helpers that the other scripts share.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$ROOT/build
# Downloaded and cross-built dependencies: slow to make, and the same for every clone.
CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/sorvance

say() { printf '==> %s\n' "$*" >&2; }

die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# logged <name> <command...>: runs a noisy command, and shows its output only when it fails.
logged() {
    local log=$BUILD/logs/$1.log
    mkdir -p "$BUILD/logs"
    "${@:2}" >"$log" 2>&1 && return
    tail -n 80 "$log" >&2
    die "the step '$1' failed; all of its output is in $log"
}
