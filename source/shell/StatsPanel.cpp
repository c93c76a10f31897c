/*
 * Builds the box of match figures from static texts that are children of one bordered text, so
 * removing that parent takes the whole panel away. showHalfTimePanel compares the period with the
 * scene's panel pointer to decide whether to build or remove it.
 */
#include "shell/StatsPanel.h"

#include "match/StatsTable.h"

namespace grallow {

using namespace irr;

namespace {

void addColumn(gui::IGUIEnvironment* gui, gui::IGUIElement* box, const std::wstring& text,
               const core::rect<s32>& area, gui::EGUI_ALIGNMENT align) {
    gui::IGUIStaticText* column = gui->addStaticText(text.c_str(), area, false, true, box, -1, false);
    column->setTextAlignment(align, gui::EGUIA_UPPERLEFT);
}

} // namespace

gui::IGUIElement* addStatsPanel(gui::IGUIEnvironment* gui, const core::rect<s32>& area, const std::wstring& title,
                                const MatchStats& stats) {
    gui::IGUIStaticText* box = gui->addStaticText(L"", area, true, true, nullptr, -1, true);
    const s32 w = area.getWidth(), h = area.getHeight();
    gui::IGUIStaticText* heading = gui->addStaticText(title.c_str(), core::rect<s32>(10, 8, w - 10, 36), false,
                                                      false, box, -1, false);
    heading->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_UPPERLEFT);
    const StatsColumns columns = statsColumns(stats);
    // For a box 400 wide, third is 126: names span 10 to 156, red 136 to 262, blue 262 to 390.
    // Names get 20 extra, reaching into red's area, and blue takes what the division leaves over.
    const s32 top = 44, third = (w - 20) / 3;
    addColumn(gui, box, columns.names, core::rect<s32>(10, top, 10 + third + 20, h - 8), gui::EGUIA_UPPERLEFT);
    addColumn(gui, box, columns.red, core::rect<s32>(10 + third, top, 10 + 2 * third, h - 8), gui::EGUIA_CENTER);
    addColumn(gui, box, columns.blue, core::rect<s32>(10 + 2 * third, top, w - 10, h - 8), gui::EGUIA_CENTER);
    return box;
}

std::wstring periodTitle(const Match& m) {
    const wchar_t* name = m.period == Period::fullTime ? L"Full time" : L"Half-time";
    return std::wstring(name) + L"    " + resultLine(m.state);
}

void showHalfTimePanel(ShownMatch& m) {
    MatchScene& sc = m.scene;
    const bool due = m.period == Period::halfTime;
    // The figures are read once, when the panel is built; later calls during the break leave it
    // alone.
    if (due && !sc.halfTimePanel)
        sc.halfTimePanel = addStatsPanel(sc.guienv, statsPanelArea, periodTitle(m), m.stats);
    if (!due && sc.halfTimePanel) {
        // The pointer is cleared because the element may be gone after remove.
        sc.halfTimePanel->remove();
        sc.halfTimePanel = nullptr;
    }
}

} // namespace grallow
