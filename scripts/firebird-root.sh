# Shared by the scripts: a private Firebird root folder in which the embedded
# engine shares database files (SuperClassic), without touching the system's
# firebird.conf. The program builds the same folder itself (sqlclient), so the
# program, the scripts and isql-fb all use one mode and one lock folder.
# Source this file; it defines functions only.

fb_system_root() {
    local plugins
    plugins=$(fb_config --pluginsdir 2>/dev/null) || plugins=
    if [ -n "$plugins" ] && [ -d "$plugins" ]; then
        dirname "$plugins"
    else
        echo /usr/lib/x86_64-linux-gnu/firebird/3.0
    fi
}

# The folder the program uses when FIREBIRD is not set.
fb_default_root() {
    echo "${TMPDIR:-/tmp}/quintara-firebird-$(id -u)"
}

# fb_make_root DIR [EXTRA_CONF_LINES]: lays out DIR as a Firebird root.
fb_make_root() {
    local dir=$1 extra=${2:-} sys
    sys=$(fb_system_root)
    mkdir -p "$dir/lock" "$dir/intl"
    ln -sfn "$sys/plugins" "$dir/plugins"
    ln -sfn "$sys/firebird.msg" "$dir/firebird.msg"
    [ -e "$dir/databases.conf" ] || ln -sfn "$sys/databases.conf" "$dir/databases.conf"
    [ -e "$dir/plugins.conf" ] || ln -sfn "$sys/plugins.conf" "$dir/plugins.conf"
    # A real copy: through a link the engine does not find WIN1252. Copied
    # aside and renamed, never rewritten in place: a running engine may have
    # the library loaded.
    local f
    for f in libfbintl.so fbintl.conf; do
        if [ ! -e "$dir/intl/$f" ]; then
            cp -L "$sys/intl/$f" "$dir/intl/$f.$$.tmp"
            mv -f "$dir/intl/$f.$$.tmp" "$dir/intl/$f"
        fi
    done
    printf 'ServerMode = SuperClassic\n%s' "$extra" > "$dir/firebird.conf"
}

# fb_use_root DIR: points this shell's Firebird tools at DIR.
fb_use_root() {
    export FIREBIRD=$1
    export FIREBIRD_LOCK=$1/lock
}
