// The achievement profile of a desktop that has none: made by the game itself on its first
// start, wherever it is installed, so that achievements, options and statistics are kept
// from the first match.
#pragma once

#include <string>

// The data directory the desktop profile goes in: ${XDG_DATA_HOME:-$HOME/.local/share} (an
// XDG_DATA_HOME that is not an absolute path counts as unset; without HOME, the home
// directory the user database gives). "" when there is no home to put it in.
std::string desktopDataHome();
// Where the desktop profile lives: the data directory's "morlavia/exp" ("" without one).
std::string desktopProfileBase();
// The name of the user's directory for a login name: every byte but A-Z, a-z, 0-9, ".",
// "_" and "-" becomes "_" (and a name that would be no directory becomes "player").
std::string profileUserName(const std::string& login);

// The profile the run uses: the one named (by --profile or MORLAVIA_EXP_DIR) when one
// is; otherwise, on a desktop (not the handheld) without the console's card ("/mnt/sd/exp"
// a directory), the desktop profile, which is made the first time: its directories (0700,
// inside the data directory, which must exist), "activeexp" naming the user's directory,
// and there an "exp.cfg" with the desktop's language ("lang=English" where the
// environment's language is English, "lang=Spanish" otherwise: app/language.h) and the
// login name. An existing profile (an
// "activeexp" there, of any kind) is never touched, nor an existing "exp.cfg". One line on
// stderr says that it was made, or why it could not be. "": none named or made (the
// achievement service's own default then).
std::string useDesktopProfile(bool handheld, const std::string& named);
