#include "shell/RestartHintBox.h"

#include "rules/Halves.h"

namespace grallow {

using namespace irr;

namespace {

constexpr s32 hintId = 0x52485431;

// The name boxes' colours: team 1's blue, team 2's red.
const video::SColor teamColours[2] = {video::SColor(200, 0, 0, 255), video::SColor(200, 255, 0, 0)};

} // namespace

RestartHintBox::RestartHintBox(gui::IGUIEnvironment* env, const core::rect<s32>& area)
    : gui::IGUIElement(gui::EGUIET_ELEMENT, env, env->getRootGUIElement(), hintId, area) {
    // A box like the name boxes, filling this element.
    text_ = env->addStaticText(L"", core::rect<s32>(0, 0, area.getWidth(), area.getHeight()), true, false, this,
                               -1, true);
    text_->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_CENTER);
    setVisible(false);
}

void RestartHintBox::update(const Match& m) {
    clock_.follow(pendingRestart(m), m.ticks, restartsChanged(m.events));
    std::optional<PendingRestart> due = clock_.due();
    // Nothing is taken any more once the match is over.
    if (due && (!keys_[due->team - 1] || matchOver(m)))
        due.reset();
    setVisible(due.has_value());
    if (!due)
        return;
    const std::wstring text = restartHintText(*due, *keys_[due->team - 1]);
    if (text != getText()) {
        setText(text.c_str());
        text_->setText(text.c_str());
        text_->setOverrideColor(teamColours[due->team - 1]);
    }
}

void createRestartHint(MatchScene& sc) {
    // Centred between the name boxes, (100, 600)-(260, 640) and (800, 600)-(960, 640).
    auto* box = new RestartHintBox(sc.guienv, core::rect<s32>(380, 600, 680, 640));
    box->drop();  // the GUI's root holds it
    sc.restartHint = box;
}

void updateRestartHint(ShownMatch& m) {
    if (RestartHintBox* box = restartHint(m.scene))
        box->update(m);
}

RestartHintBox* restartHint(const MatchScene& sc) {
    return static_cast<RestartHintBox*>(sc.restartHint);
}

} // namespace grallow
