#pragma once
// Answers the menus' buttons, lists and keys while a menu is shown.  It
// changes the menus' choices (startgame, mode, stadiumselect, streetselect,
// pausegame, the rules, level and length), the settings it is given and the
// screens themselves; what the frame loop must do (a rematch, the main
// menu) it leaves as a request.
#include <irrlicht.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <utility>

#include "settings/Bindings.h"
#include "replay/ReplayFiles.h"
#include "settings/Settings.h"
#include "ui/MenuActivity.h"
#include "ui/NetworkScreen.h"

namespace grallow {

class GUIEventReceiver : public irr::IEventReceiver {
public:
    enum class Request {
        none,
        rematch,    // the result screen's Rematch
        mainMenu,   // Main Menu, confirmed in a match
        watchReplay,  // Watch on the Replays screen: takeReplayToWatch() names it
        hostMatch,    // Host on the Network screen: takeNetChoice() gives the port
        joinMatch,    // Join on the Network screen: takeNetChoice() gives the address
    };

    // True when the event was taken here and the engine must not pass it on.
    bool OnEvent(const irr::SEvent& event) override;

    // The stadium list's entries 0 to 3 are grounds 1 to 4; no selection changes nothing.
    void OnStadiumSelected(irr::gui::IGUIComboBox* combobox);
    // Any street entry means the one street ground there is.
    void OnStreetSelected(irr::gui::IGUIComboBox* combobox);

    // The settings the menus show and change (none until given).
    void useSettings(Settings* settings) { settings_ = settings; }
    // Whether a setting changed since the last call.
    bool takeSettingsChanged() { return std::exchange(settingsChanged_, false); }
    // Where the Replays screen finds the replays.
    void useReplayFolder(std::string folder) { replayFolder_ = std::move(folder); }
    std::string takeReplayToWatch() { return std::exchange(replayToWatch_, {}); }
    NetChoice takeNetChoice() { return std::exchange(netChoice_, {}); }
    // The Replays screen, saying `status` (why the last one could not be
    // watched, say).
    void showReplays(const std::wstring& status);
    Request request() const { return request_; }
    Request takeRequest() { return std::exchange(request_, Request::none); }

    // How a screen is taken away before the next is shown: by default the
    // whole GUI is cleared; in a match, only what lies over its texts.
    void useScreenClearer(std::function<void()> clear) { clearScreen_ = std::move(clear); }
    // Once per frame, after the device has delivered the frame's events:
    // what waits for a question to go (the focus back on the button that
    // asked it) is done once it has gone, and Enter in a box of the Network
    // screen presses the button beside it.
    void afterEvents();
    // Escape is already down as this receiver starts to listen (the press
    // that opened the in-game menu): its key repeats are not new presses.
    void escapeHeld(bool held) { escapeHeld_ = held; }
    // What came in that asks for the menu to be drawn again.
    MenuActivity& activity() { return activity_; }

private:
    // The Controls screen waits for a key for one binding.
    struct Capture {
        bool active = false;
        KeySetName set = KeySetName::solo;
        KeyAction action = KeyAction::up;
    };
    bool captureKey(irr::EKEY_CODE key);
    std::wstring bindCaptured(irr::EKEY_CODE key);
    void clearScreen();
    void showOptions();
    void showControls(const std::wstring& status);
    void showNetwork();
    bool netChosen(bool host);
    void nextPadButton(PadAction action);
    void settingChanged();
    bool listChanged(irr::s32 id, irr::gui::IGUIElement* caller);
    bool buttonClicked(irr::s32 id);

    Settings* settings_ = nullptr;
    bool settingsChanged_ = false;
    Request request_ = Request::none;
    Capture capture_;
    std::function<void()> clearScreen_;
    bool escapeHeld_ = false;
    MenuActivity activity_;
    std::optional<irr::s32> refocus_;
    std::string replayFolder_;
    std::vector<ReplayEntry> replays_;  // as the Replays screen lists them
    std::string replayToWatch_;
    NetChoice netChoice_;
    // A box's Enter is told from inside the box, which the button it stands
    // for would delete at once by clearing the screen: it waits for afterEvents.
    std::optional<irr::s32> pendingClick_;
};

// Plays music and effects at the settings' volumes (nothing when muted).
void applyVolumes(const Settings& settings);

} // namespace grallow
