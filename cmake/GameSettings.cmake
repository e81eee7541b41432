# Build settings every build of the game shares, the desktop's and the phone's, so they are
# written once: the version and the save-file cipher settings. The cipher settings are build
# settings rather than literals in the source so that a release build can carry its own values.
# The password is 63 printable ASCII characters and the salt 13 bytes.
set(MD_GAME_VERSION "0.1")
set(MD_SAVE_PASSWORD "MergeDerby-Garage-Keys-7f3a9c21-Paddock-Lane-Racing-Since-2026!" CACHE STRING "Password the save-file cipher derives its key from")
set(MD_SAVE_SALT "DerbySalt2026" CACHE STRING "Salt of the save-file key derivation")
