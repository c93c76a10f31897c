/*
 * Builds both squads by overwriting the caller's two arrays with fresh players. Body and speed
 * come from the fixed tables, the heading from startAngle and the place from kickOffSpot. One
 * index runs through them all, so reordering a table moves its values to other starting places.
 */
#include "pitch/Squads.h"

#include "pitch/KickOffLayout.h"

namespace grallow {

using namespace irr;

namespace {

struct Body {
    int h, w, s;
};

// Team 1 kicks off the match; team 2 plays in the red kit.
const Body classicTeam1[11] = {{180, 70, 12}, {175, 70, 8}, {168, 65, 9},  {182, 75, 11}, {164, 77, 10}, {177, 65, 8},
                               {155, 60, 9},  {174, 72, 12}, {160, 68, 9}, {176, 70, 11}, {195, 80, 10}};
const int classicTeam2Speeds[11] = {10, 12, 8, 11, 9, 12, 8, 11, 9, 12, 10};
const int streetSpeeds[3] = {12, 8, 10};

// Team 1's kick-off pair face each other; everyone else faces the goal
// their team attacks.
int startAngle(int team, int index) {
    if (team == 2)
        return 180;
    // Index 0 looks to +X and index 1 to -X; the rest look to +Z.
    return index == 0 ? 90 : index == 1 ? 270 : 0;
}

} // namespace

const wchar_t* const team1Names[11] = {L"Tobin", L"Arlo",  L"Kasimir", L"Wendel", L"Osric", L"Brannoc",
                                       L"Lenz",  L"Miro",  L"Fenwick", L"Caspar", L"Gideon"};
const wchar_t* const team2Names[11] = {L"Rurik", L"Emeric", L"Tassilo", L"Jory",  L"Balin", L"Corvin",
                                       L"Anselm", L"Dario", L"Hektor",  L"Ivo",   L"Severin"};

int playersPerTeam(gamemode mode) { return mode == STREET ? 3 : 11; }

void loadPlayers(Player* t1players, Player* t2players, const Stadium& stat, gamemode mode, bool samePace) {
    // This must come before playersPerTeam, which answers 11 for every mode but STREET.
    if (mode != CLASSIC && mode != STREET)
        return;
    const int pn = playersPerTeam(mode);
    for (int team = 1; team <= 2; ++team) {
        Player* players = team == 1 ? t1players : t2players;
        const int ownLine = team == 1 ? stat.getRightLine() : stat.getLeftLine();
        for (int i = 0; i < pn; ++i) {
            // Classic team 2 and all street players keep this height and weight and take only a
            // speed. samePace changes nothing in STREET, where both teams share one speed table.
            Body body = {180, 70, 0};
            if (mode == STREET)
                body.s = streetSpeeds[i];
            else if (team == 1)
                body = classicTeam1[i];
            else
                body.s = samePace ? classicTeam1[i].s : classicTeam2Speeds[i];
            players[i] =
                Player(body.h, body.w, body.s, startAngle(team, i), kickOffSpot(mode, stat, ownLine, i, team == 1));
        }
    }
}

} // namespace grallow
