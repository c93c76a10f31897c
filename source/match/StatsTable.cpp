/*
 * Builds the figures as three newline-separated text columns from one table of names and
 * formatting functions, so that line N of each column belongs to the same row.
 */
#include "match/StatsTable.h"

namespace grallow {

namespace {

using Figure = std::wstring (*)(const MatchStats&, int team);

std::wstring count(int n) { return std::to_wstring(n); }

struct Row {
    const wchar_t* name;
    Figure figure;
};

// The order here is the order of the printed lines; the lambdas capture nothing, so they convert
// to plain Figure pointers.
const Row rows[] = {
    {L"Shots", [](const MatchStats& s, int t) { return count(s.of(t).shots); }},
    {L"On target", [](const MatchStats& s, int t) { return count(s.of(t).onTarget); }},
    {L"Possession", [](const MatchStats& s, int t) { return count(possessionPercent(s, t)) + L"%"; }},
    {L"Passes", [](const MatchStats& s, int t) {
         return count(s.of(t).passesCompleted) + L" of " + count(s.of(t).passesTried);
     }},
    {L"Tackles won", [](const MatchStats& s, int t) { return count(s.of(t).tacklesWon); }},
    {L"Corners", [](const MatchStats& s, int t) { return count(s.of(t).corners); }},
};

} // namespace

StatsColumns statsColumns(const MatchStats& stats) {
    // The empty first name keeps the names level with the figures under the headings.
    StatsColumns out{L"\n", L"Red\n", L"Blue\n"};
    for (const Row& row : rows) {
        out.names += std::wstring(row.name) + L"\n";
        // Team 2 is Red, team 1 Blue.
        out.red += row.figure(stats, 2) + L"\n";
        out.blue += row.figure(stats, 1) + L"\n";
    }
    return out;
}

std::wstring resultLine(const MatchState& s) {
    return L"Red " + count(s.t2score()) + L" - " + count(s.t1score()) + L" Blue";
}

} // namespace grallow
