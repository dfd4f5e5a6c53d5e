# The wine environment every wine script here uses (sourced, POSIX sh).
export WINEDEBUG=-all
export WINEARCH=win32
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-panel}"
# No Mono or Gecko installers when the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Where the kernel cannot run 32-bit programs, wine runs under qemu's user
# emulation (see scripts/wine-setup.sh), which must reserve the whole 32-bit
# address space for wine's fixed mappings.
export QEMU_RESERVED_VA=0xffff0000
unset DISPLAY
