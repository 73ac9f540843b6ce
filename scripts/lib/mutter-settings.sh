# shellcheck shell=bash
# Sourced by with-display.sh and with-wayland.sh for the mutter they start.
#
# mutter_without_key_repeat CONFIG_DIR: writes the GNOME setting "no key
# repeat" into GLib's keyfile store under CONFIG_DIR, and sets
# mutter_environment to the variables under which mutter reads it from there.
# A key's release that comes late (the sender or the compositor held up on a
# busy machine) must not repeat the key in the field being typed into; mutter
# applies the setting to the X server it manages and tells Wayland clients
# (XWayland among them) in wl_keyboard.repeat_info.
mutter_without_key_repeat() {
    mkdir -p "$1/glib-2.0/settings"
    printf '[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n' >"$1/glib-2.0/settings/keyfile"
    # shellcheck disable=SC2034 # used by the scripts that source this one
    mutter_environment=(GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$1")
}
