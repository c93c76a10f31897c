#include "pitch/Squads.h"

namespace grallow {

using namespace irr;

namespace {

// A starting place as multiples of the pitch lines: X = fx · (up or down
// line), Z = fz · (left or right line), or a fixed offset when the factor is
// zero.  Products are taken in double precision from the integer lines.
enum class Across { fixed, up, down };
enum class Along { fixed, left, right };

struct Spot {
    Across across;
    double x;  // factor, or the X itself when fixed
    Along along;
    double z;  // factor, or the Z itself when fixed
    int h, w, s, angle;
};

f32 acrossValue(const Spot& p, const Stadium& st) {
    switch (p.across) {
    case Across::up: return f32(p.x * st.getUpLine());
    case Across::down: return f32(p.x * st.getDownLine());
    default: return f32(p.x);
    }
}

f32 alongValue(const Spot& p, const Stadium& st) {
    switch (p.along) {
    case Along::left: return f32(p.z * st.getLeftLine());
    case Along::right: return f32(p.z * st.getRightLine());
    default: return f32(p.z);
    }
}

constexpr Across F = Across::fixed, U = Across::up, D = Across::down;
constexpr Along Z0 = Along::fixed, L = Along::left, R = Along::right;

// Team 1 kicks off: players 0 and 1 face each other across the centre spot.
const Spot classicTeam1[11] = {
    {F, -30, Z0, 0, 180, 70, 12, 90},   {F, 150, Z0, 0, 175, 70, 8, 270},
    {U, 0.65, R, 0.35, 168, 65, 9, 0},  {U, 0.25, R, 0.35, 182, 75, 11, 0},
    {D, 0.25, R, 0.35, 164, 77, 10, 0}, {D, 0.65, R, 0.35, 177, 65, 8, 0},
    {D, 0.65, R, 0.65, 155, 60, 9, 0},  {D, 0.25, R, 0.65, 174, 72, 12, 0},
    {U, 0.25, R, 0.65, 160, 68, 9, 0},  {U, 0.65, R, 0.65, 176, 70, 11, 0},
    {F, 0, R, 0.95, 195, 80, 10, 0},
};

const Spot classicTeam2[11] = {
    {U, 0.25, L, 0.18, 180, 70, 10, 180}, {D, 0.25, L, 0.18, 180, 70, 12, 180},
    {U, 0.65, L, 0.35, 180, 70, 8, 180},  {U, 0.25, L, 0.35, 180, 70, 11, 180},
    {D, 0.25, L, 0.35, 180, 70, 9, 180},  {D, 0.65, L, 0.35, 180, 70, 12, 180},
    {D, 0.65, L, 0.65, 180, 70, 8, 180},  {D, 0.25, L, 0.65, 180, 70, 11, 180},
    {U, 0.25, L, 0.65, 180, 70, 9, 180},  {U, 0.65, L, 0.65, 180, 70, 12, 180},
    {F, 0, L, 0.95, 180, 70, 10, 180},
};

const Spot streetTeam1[3] = {
    {F, -30, Z0, 0, 180, 70, 12, 90}, {F, 150, Z0, 0, 180, 70, 8, 270}, {F, 0, R, 0.6, 180, 70, 10, 0},
};

const Spot streetTeam2[3] = {
    {U, 0.2, L, 0.4, 180, 70, 12, 180}, {D, 0.2, L, 0.4, 180, 70, 8, 180}, {F, 0, L, 0.7, 180, 70, 10, 180},
};

void placeTeam(Player** team, const Spot* spots, int count, int form, scene::ISceneManager* smgr,
               video::IVideoDriver* driver, const Stadium& st) {
    for (int i = 0; i < count; ++i) {
        const Spot& p = spots[i];
        team[i] = new Player(smgr, p.h, p.w, p.s, p.angle, form,
                             core::vector3df(acrossValue(p, st), 0, alongValue(p, st)), driver);
    }
}

} // namespace

const wchar_t* const team1Names[11] = {L"Tobin", L"Arlo",  L"Kasimir", L"Wendel", L"Osric", L"Brannoc",
                                       L"Lenz",  L"Miro",  L"Fenwick", L"Caspar", L"Gideon"};
const wchar_t* const team2Names[11] = {L"Rurik", L"Emeric", L"Tassilo", L"Jory",  L"Balin", L"Corvin",
                                       L"Anselm", L"Dario", L"Hektor",  L"Ivo",   L"Severin"};

int playersPerTeam(gamemode mode) { return mode == STREET ? 3 : 11; }

void loadPlayers(Player** t1players, Player** t2players, scene::ISceneManager* smgr,
                 video::IVideoDriver* driver, Stadium* stat, gamemode mode) {
    if (mode == CLASSIC) {
        placeTeam(t1players, classicTeam1, 11, 0, smgr, driver, *stat);
        placeTeam(t2players, classicTeam2, 11, 1, smgr, driver, *stat);
    } else if (mode == STREET) {
        placeTeam(t1players, streetTeam1, 3, 0, smgr, driver, *stat);
        placeTeam(t2players, streetTeam2, 3, 1, smgr, driver, *stat);
    }
}

} // namespace grallow
