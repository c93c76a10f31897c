#pragma once
// Where the media files are.  The game loads them from "../../media/" seen
// from the working directory; started from elsewhere (a file manager, another
// folder) it looks beside its own executable, in the same layout.
#include <string>

namespace grallow {

// Finds the media folder: "../../media/" if it holds the game's files, else
// the one two levels above the folder of `executablePath`.  Returns false (and leaves
// the default in place) when neither exists; `searched` then names both.
bool locateMedia(const std::string& executablePath, std::string& searched);

// The media root in use, ending with '/'.  Defaults to "../../media/".
const std::string& mediaRoot();
void setMediaRoot(const std::string& root);

// mediaRoot() + relative, e.g. mediaFile("duduk.wav") = "../../media/duduk.wav".
std::string mediaFile(const std::string& relative);

} // namespace grallow
