#!/usr/bin/env bash
# ordinary-user.sh SOURCE_DIR PROBE PROGRAM
#
# The workstation of an ordinary user, who is neither root nor in the
# firebird group: setup-demo lays out the demo drive in that user's home, two
# processes of that user open the same embedded database at once and each
# reads the row the other wrote, and the program starts (offscreen) to its
# login panel, attached to the database beside another process.
#
# Run by root (as CI does), all of it runs as the account quintara-teste,
# made here when missing: a system account with no login shell, no home of
# its own and no group but its own. `nobody` would serve too, but it is
# shared by the daemons that drop to it, so whatever the test leaves behind
# (its Firebird folder) would be theirs to change. The account inherits what
# `su` would pass on from root: root's XDG_RUNTIME_DIR, a folder it cannot
# write. Run by any other user, it runs as that user.
#
# What the account runs is copied into a folder of its own first: the
# repository's folders may be closed to other users.
set -euo pipefail

readonly ACCOUNT=quintara-teste

fail() {
    echo "ordinary-user: $*" >&2
    exit 1
}

# As the ordinary user, in WORK: repo/ (scripts, sql), bin/ (the program and
# the probe), home/.
as_user() {
    local work=$1 me mode root prog pid status
    unset FIREBIRD FIREBIRD_LOCK QUINTARA_DRIVE_C QUINTARA_BIN_DIR
    export HOME=$work/home
    cd "$work"
    me=$(id -un)
    [ "$(id -u)" -ne 0 ] || fail "runs as root"
    ! id -nG | grep -qw firebird || fail "$me is in the firebird group"
    echo "== as $me ($(id)), XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-unset}"

    echo "== setup-demo, twice"
    bash repo/scripts/setup-demo "" bin
    local again
    again=$(bash repo/scripts/setup-demo "" bin)
    [[ $again == *"Kept the existing main database"* ]] || fail "a second setup-demo did not keep the database"
    local db=$HOME/.local/share/quintara/drive_c/quintara/dados/quintara.bd
    [ -O "$db" ] || fail "$db is not $me's"
    mode=$(stat -c %a "$db")
    (((8#$mode & 8#007) == 0)) || fail "others may open $db (mode $mode)"

    root=$(bash -c '. repo/scripts/firebird-root.sh; fb_default_root')
    echo "== two processes on one database (Firebird folder $root)"
    bin/ordinary_user_probe share 'PROCESSO A' 'PROCESSO B' &
    pid=$!
    status=0
    bin/ordinary_user_probe share 'PROCESSO B' 'PROCESSO A' || status=$?
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the two processes did not share the database"
    if [ ! -O "$root" ] || [ "$(stat -c %a "$root")" != 700 ]; then
        fail "$root is not $me's alone"
    fi

    echo "== the program's start-up to the login panel"
    bin/ordinary_user_probe login || fail "the start-up failed"

    echo "== the program itself, beside another process"
    prog=$HOME/program.out
    bin/quintara-florais >"$prog" 2>&1 &
    pid=$!
    # The connection of the second data module and the one the first
    # activation opens: the program reached its login panel.
    if ! bin/ordinary_user_probe attachments 2; then
        kill -TERM "$pid" 2>/dev/null || true
        cat "$prog" >&2
        fail "the program did not attach to the database"
    fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$prog")"
    kill -TERM "$pid"
    wait "$pid" || true
    echo "== all done as $me"
}

# WORK: a folder of the ordinary user's own holding what it runs.
lay_out() {
    local work=$1 src=$2 probe=$3 program=$4 supp
    mkdir -p "$work/repo" "$work/bin" "$work/home"
    cp -r "$src/scripts" "$src/sql" "$work/repo/"
    cp "$probe" "$program" "$work/bin/"
    cp "${BASH_SOURCE[0]}" "$work/ordinary-user.sh"
    # The sanitizer build's leak suppressions, where the account can read them.
    supp=$src/tests/sanitizers/lsan.supp
    if [[ ${LSAN_OPTIONS:-} == *suppressions=* ]] && [ -r "$supp" ]; then
        cp "$supp" "$work/lsan.supp"
        LSAN_OPTIONS=${LSAN_OPTIONS//$supp/$work/lsan.supp}
    fi
}

if [ "${1:-}" = --as-user ]; then
    as_user "$2"
    exit
fi
[ $# -eq 3 ] || fail "usage: ordinary-user.sh SOURCE_DIR PROBE PROGRAM"

# Root's TMPDIR may be closed to the account: the shared /tmp then.
tmp=${TMPDIR:-/tmp}
[ "$(id -u)" -ne 0 ] || tmp=/tmp
work=$(mktemp -d "$tmp/quintara-ordinary.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
lay_out "$work" "$@"

if [ "$(id -u)" -ne 0 ]; then
    bash "$work/ordinary-user.sh" --as-user "$work"
    exit
fi

if ! id "$ACCOUNT" >/dev/null 2>&1; then
    useradd --system --user-group --no-create-home --home-dir /nonexistent \
        --shell /usr/sbin/nologin "$ACCOUNT" || fail "cannot make the account $ACCOUNT"
fi
[ "$(id -u "$ACCOUNT")" -ne 0 ] || fail "$ACCOUNT is root"
! id -nG "$ACCOUNT" | grep -qw firebird || fail "$ACCOUNT is in the firebird group"

# A runtime folder of root's, as `su` passes it on.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$work/root-runtime
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi
chown -R "$ACCOUNT:" "$work/repo" "$work/bin" "$work/home" "$work/ordinary-user.sh"
[ ! -e "$work/lsan.supp" ] || chown "$ACCOUNT:" "$work/lsan.supp"
chmod 0755 "$work"
# The work folder stays root's (it is removed at the end); the account
# writes only into what it owns inside it.
runuser -u "$ACCOUNT" -- bash "$work/ordinary-user.sh" --as-user "$work"
