#pragma once
// Who plays each team: the command line and the set-up screens choose it.
namespace grallow {

enum class Team1Choice { keyboard, pad, cpu };

// `automatic`: the first game pad, else joystick 0, else the computer; a
// pad plugged in later takes over.  `keyboard`: a second person on the same
// keyboard.  `none`: joystick 0 if it is there, else nobody.
enum class Team2Choice { automatic, cpu, pad, joystick, keyboard, none };

} // namespace grallow
