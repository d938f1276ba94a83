# Shared by the scripts: a private Firebird root folder in which the embedded
# engine shares database files (SuperClassic), without touching the system's
# firebird.conf. The program builds the same folder itself (sqlclient), so the
# program, the scripts and isql-fb all use one mode and one lock folder.
#
# The engine loads what the folder names, so it is this user's alone: made
# with mode 0700, refused when another user owns it or others may write into
# it, and laid out again from the system's Firebird on every use, whatever
# stood there before. Source this file; it defines functions only.

fb_system_root() {
    local plugins
    plugins=$(fb_config --pluginsdir 2>/dev/null) || plugins=
    if [ -n "$plugins" ] && [ -d "$plugins" ]; then
        dirname "$plugins"
    else
        echo /usr/lib/x86_64-linux-gnu/firebird/3.0
    fi
}

# The folder the program uses when FIREBIRD is not set: one per user,
# whatever the environment (XDG_RUNTIME_DIR, TMPDIR), since every process
# that opens a database file embedded must use the same lock folder.
fb_default_root() {
    echo "/tmp/quintara-firebird-$(id -u)"
}

# fb_own_dir DIR: makes DIR with mode 0700, or checks the one there. Fails
# with the program's own message when DIR is no folder, belongs to another
# user or others may write into it.
fb_own_dir() {
    local dir=$1 owner mode
    if ! mkdir -m 0700 -- "$dir" 2>/dev/null && [ ! -e "$dir" ] && [ ! -L "$dir" ]; then
        echo "Não foi possível criar a pasta do Firebird $dir." >&2
        return 1
    fi
    if [ -L "$dir" ] || [ ! -d "$dir" ]; then
        echo "$dir não é uma pasta e não será usado como pasta do Firebird." \
            "Apague-o e abra o programa de novo." >&2
        return 1
    fi
    read -r owner mode < <(stat -c '%u %a' -- "$dir")
    if [ "$owner" != "$(id -u)" ]; then
        echo "A pasta do Firebird $dir pertence a outro usuário e não será usada." \
            "Apague-a e abra o programa de novo." >&2
        return 1
    fi
    if (((8#$mode & 8#022) != 0)); then
        echo "A pasta do Firebird $dir pode ser alterada por outros usuários e não será usada." \
            "Apague-a e abra o programa de novo." >&2
        return 1
    fi
    chmod 0700 -- "$dir"
}

# fb_sub_dir DIR: a folder inside the root, made again when something else
# stands there.
fb_sub_dir() {
    if [ -L "$1" ] || { [ -e "$1" ] && [ ! -d "$1" ]; }; then
        rm -f -- "$1"
    fi
    fb_own_dir "$1"
}

# fb_put TMP NAME: puts the entry made at TMP in the place of NAME at once
# (a running engine never sees a half-made entry), whatever NAME was.
fb_put() {
    if [ -d "$2" ] && [ ! -L "$2" ]; then
        rm -rf -- "$2"
    fi
    mv -fT -- "$1" "$2"
}

# fb_link TARGET NAME
fb_link() {
    [ "$(readlink -- "$2" 2>/dev/null)" = "$1" ] && return 0
    ln -sfn -- "$1" "$2.$$.tmp" && fb_put "$2.$$.tmp" "$2"
}

# fb_copy FROM TO: a real copy, made aside and renamed into place: a running
# engine may have the old library loaded.
fb_copy() {
    if [ -f "$2" ] && [ ! -L "$2" ] && cmp -s -- "$1" "$2"; then
        return 0
    fi
    cp -L -- "$1" "$2.$$.tmp" && fb_put "$2.$$.tmp" "$2"
}

# fb_make_root DIR [EXTRA_CONF_LINES]: lays out DIR as a Firebird root. A
# databases.conf that is a file of the caller's own (a server's aliases) is
# kept; every other entry comes from the system's Firebird.
fb_make_root() {
    local dir=$1 extra=${2:-} sys f
    sys=$(fb_system_root)
    fb_own_dir "$dir" || return 1
    fb_sub_dir "$dir/lock" || return 1
    fb_sub_dir "$dir/intl" || return 1
    fb_link "$sys/plugins" "$dir/plugins" || return 1
    fb_link "$sys/firebird.msg" "$dir/firebird.msg" || return 1
    fb_link "$sys/plugins.conf" "$dir/plugins.conf" || return 1
    if [ -L "$dir/databases.conf" ] || [ ! -f "$dir/databases.conf" ]; then
        fb_link "$sys/databases.conf" "$dir/databases.conf" || return 1
    fi
    # A real copy: through a link the engine does not find WIN1252.
    for f in libfbintl.so fbintl.conf; do
        fb_copy "$sys/intl/$f" "$dir/intl/$f" || return 1
    done
    printf 'ServerMode = SuperClassic\n%s' "$extra" >"$dir/firebird.conf.$$.tmp" &&
        fb_put "$dir/firebird.conf.$$.tmp" "$dir/firebird.conf"
}

# fb_use_default_root: lays out the program's own root (one process at a
# time) and points this shell's Firebird tools at it.
fb_use_default_root() {
    local root
    root=$(fb_default_root)
    fb_own_dir "$root" || return 1
    (
        flock 9
        fb_make_root "$root"
    ) 9>"$root/.setup-lock" || return 1
    fb_use_root "$root"
}

# fb_use_root DIR: points this shell's Firebird tools at DIR.
fb_use_root() {
    export FIREBIRD=$1
    export FIREBIRD_LOCK=$1/lock
}
