// Where the answer slot bitmaps are read from. A player repaints the slots in
// a folder of their own, since an installed game's folder belongs to the
// administrator; a build that is not installed keeps its copies beside the program.
#pragma once

#include <QString>

namespace assets {

// The player's folder of slot bitmaps: "brannovik" in $XDG_DATA_HOME, or in
// $HOME/.local/share when that is unset, empty or not an absolute path.
QString playerSlotFolder();

// The file to read for the slot bitmap `name`: the player's copy when the
// player's folder has an entry of that name, readable or not (so that a copy
// that cannot be read is reported by its own path), else the copy beside the program.
QString slotFile(const QString& name);

} // namespace assets
