#pragma once
// When a menu is drawn again, and how long its loop may sleep till then.  A
// menu changes only in answer to something (input, a screen of its own
// changing, a notice running out, a cursor blinking): between those the
// picture on the screen is still right, and drawing it again only burns the
// processor, most of all on a software renderer.
#include <cstdint>
#include <optional>

namespace grallow {

struct RedrawTimes {
    // Frames keep coming this long after input: a few elements answer it
    // with a short animation that sends no event (a question flashes when
    // clicked beside).
    std::uint32_t settleMs = 400;
    // How often an edit box with the focus turns its cursor on or off.
    std::uint32_t blinkMs = 350;
    // Drawn at least this often whatever happens: the window system tells
    // the engine, not the game, that the window was uncovered, and a change
    // nothing here heard of is put right within this.
    std::uint32_t safetyMs = 1000;
    // The longest sleep: the pads (joined, left, menu keys) are read this often.
    std::uint32_t padPollMs = 50;
};

class MenuRedraw {
public:
    // The first frame is due at once.
    explicit MenuRedraw(RedrawTimes times = {}) : times_(times) {}

    // Input arrived or the screen changed: drawn at once, and for settleMs.
    void changed(std::uint32_t now);
    // Something on the screen changes by itself at `at` (a notice runs out).
    void wakeAt(std::uint32_t at);
    // An edit box has the focus: its cursor blinks.
    void blinking(bool on) { blinking_ = on; }
    // A mouse button is held (a scroll bar's arrow repeats, a list follows
    // the pointer): drawn every frame meanwhile.
    void held(bool on) { held_ = on; }
    // Nothing is drawn while the window is not active; once it is again,
    // a frame is due.
    void windowActive(bool active);

    bool due(std::uint32_t now) const;
    void drawn(std::uint32_t now);
    // How long the loop may wait for input before it looks again: 0 when a
    // frame is due.
    std::uint32_t sleepMs(std::uint32_t now) const;

private:
    // When the next frame is due by the clock alone, as a time after `now`.
    std::uint32_t nextTimed() const;

    RedrawTimes times_;
    bool pending_ = true;  // the first frame among them
    bool active_ = true;
    bool blinking_ = false;
    bool held_ = false;
    std::uint32_t lastDrawn_ = 0;
    std::optional<std::uint32_t> settleUntil_, wakeAt_;
};

} // namespace grallow
