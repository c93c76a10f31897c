#pragma once
// Where the media files are.  The game loads them from "../../media/" seen
// from the working directory; started from elsewhere (a file manager, a
// shell through PATH, another folder) it looks beside its own executable,
// in the same layout.
#include <string>
#include <vector>

namespace grallow {

// The file every media folder holds; a folder without it does not count.
inline constexpr const char* mediaMarker = "skydome.jpg";

// The program's real path (/proc/self/exe), whatever the way it was
// started; `argv0` only where the system cannot tell.
std::string executablePath(const char* argv0);

// Finds the media folder: "../../media/" if it holds the game's files, else
// the one two levels above the folder of `executablePath`, else the
// installed one, share/grallow beside the program's folder.  Returns false
// (and leaves the default in place) when none does; `tried` then names
// every folder looked in.
bool locateMedia(const std::string& executablePath, std::vector<std::string>& tried);

// The one line that says the media are missing: the file looked for and
// every folder tried.
std::string missingMediaMessage(const std::vector<std::string>& tried);

// The media root in use, ending with '/'.  Defaults to "../../media/".
const std::string& mediaRoot();
void setMediaRoot(const std::string& root);

// mediaRoot() + relative, e.g. mediaFile("duduk.wav") = "../../media/duduk.wav".
std::string mediaFile(const std::string& relative);

} // namespace grallow
