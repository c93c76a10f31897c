#include "input/GamePads.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace grallow {

using namespace irr;

namespace {

// SDL's event queue is one per process: a second owner would take the
// first one's events.
bool padsOwned = false;

constexpr Uint32 padSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK;
// Every joystick and game controller event, and nothing else.
constexpr Uint32 firstPadEvent = SDL_JOYAXISMOTION, lastPadEvent = SDL_FINGERDOWN - 1;

// Names come from SDL in UTF-8; the screen wants wide characters.  A byte
// that starts no whole character shows as U+FFFD.
std::wstring widen(const std::string& utf8) {
    constexpr unsigned char leadBits[] = {0x7F, 0x1F, 0x0F, 0x07};  // by count of bytes that follow
    std::wstring out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char lead = utf8[i];
        const int more = lead < 0x80 ? 0 : lead < 0xC0 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : -1;
        bool whole = more >= 0 && i + more < utf8.size();
        char32_t code = whole ? lead & leadBits[more] : 0;
        for (int k = 1; whole && k <= more; ++k) {
            const unsigned char next = utf8[i + k];
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out += whole ? wchar_t(code) : L'\uFFFD';
        i += whole ? more + 1 : 1;
    }
    return out;
}

} // namespace

GamePads::~GamePads() {
    if (!started_)
        return;
    for (Slot& s : slots_)
        if (s.controller)
            SDL_GameControllerClose(s.controller);
    SDL_QuitSubSystem(padSubsystems);
    // The sound keeps SDL's event queue alive: events left in it would give
    // the next owner device numbers that mean nothing any more.
    if (SDL_WasInit(SDL_INIT_EVENTS))
        SDL_FlushEvents(firstPadEvent, lastPadEvent);
    padsOwned = false;
}

bool GamePads::start() {
    if (started_)
        return true;
    if (padsOwned) {
        failure_ = "the game pads are already in use";
        return false;
    }
    // The game's window is not SDL's, so SDL never sees it focused; without
    // this it would hold back every pad event.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Should the sound not have started SDL, Ctrl+C must still end the game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(padSubsystems) != 0) {
        failure_ = std::string("SDL could not start game pads: ") + SDL_GetError();
        return false;
    }
    started_ = padsOwned = true;
    failure_.clear();
    return true;
}

std::vector<PadChange> GamePads::poll() {
    std::vector<PadChange> changes;
    if (!started_)
        return changes;
    // Reads every pad and looks for pads plugged in or out; all of it comes
    // back as events.  Pads already there at start-up arrive as events too.
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, firstPadEvent, lastPadEvent) > 0) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            join(e.cdevice.which, changes);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            leave(e.cdevice.which, changes);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (Slot* s = slotOf(e.cbutton.which); s && e.cbutton.button < SDL_CONTROLLER_BUTTON_MAX) {
                const bool down = e.cbutton.state == SDL_PRESSED;
                s->presses[e.cbutton.button] += down && !s->down[e.cbutton.button];
                s->down[e.cbutton.button] = down;
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (Slot* s = slotOf(e.caxis.which); s && e.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
                s->axes[e.caxis.axis] = e.caxis.value;
            break;
        default:  // the joystick events the controller events were made from
            break;
        }
    }
    return changes;
}

void GamePads::join(int deviceIndex, std::vector<PadChange>& changes) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL announces a pad again when its mapping changes; opening it again
    // only took another reference.
    if (slotOf(id)) {
        SDL_GameControllerClose(controller);
        return;
    }
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.controller; });
    Slot& s = free != slots_.end() ? *free : slots_.emplace_back();
    s.controller = controller;
    s.id = id;
    const char* name = SDL_GameControllerName(controller);
    s.name = name && *name ? name : "Game pad";
    // What is held as the pad arrives is down, but no new press.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        s.down[b] = SDL_GameControllerGetButton(controller, SDL_GameControllerButton(b));
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        s.axes[a] = SDL_GameControllerGetAxis(controller, SDL_GameControllerAxis(a));
    changes.push_back({int(&s - slots_.data()) + 1, true, s.name});
}

void GamePads::leave(SDL_JoystickID id, std::vector<PadChange>& changes) {
    Slot* s = slotOf(id);
    if (!s)
        return;
    SDL_GameControllerClose(s->controller);
    changes.push_back({int(s - slots_.data()) + 1, false, s->name});
    // The press counts stay: a controller reading this slot keeps its place.
    s->controller = nullptr;
    s->id = -1;
    s->name.clear();
    std::fill(std::begin(s->down), std::end(s->down), false);
    std::fill(std::begin(s->axes), std::end(s->axes), s16(0));
}

GamePads::Slot* GamePads::slotOf(SDL_JoystickID id) {
    auto it = std::find_if(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.controller && s.id == id; });
    return it != slots_.end() ? &*it : nullptr;
}

const GamePads::Slot* GamePads::live(int slot) const {
    if (slot < 1 || slot > int(slots_.size()) || !slots_[slot - 1].controller)
        return nullptr;
    return &slots_[slot - 1];
}

bool GamePads::connected(int slot) const { return live(slot) != nullptr; }

int GamePads::firstConnected() const {
    for (int slot = 1; slot <= slotCount(); ++slot)
        if (connected(slot))
            return slot;
    return 0;
}

std::string GamePads::name(int slot) const {
    const Slot* s = live(slot);
    return s ? s->name : std::string();
}

bool GamePads::buttonDown(int slot, SDL_GameControllerButton button) const {
    const Slot* s = live(slot);
    return s && button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX && s->down[button];
}

u32 GamePads::pressCount(int slot, SDL_GameControllerButton button) const {
    if (slot < 1 || slot > slotCount() || button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX)
        return 0;
    return slots_[slot - 1].presses[button];
}

s16 GamePads::stickX(int slot) const {
    const Slot* s = live(slot);
    return s ? s->axes[SDL_CONTROLLER_AXIS_LEFTX] : 0;
}

s16 GamePads::stickY(int slot) const {
    const Slot* s = live(slot);
    return s ? s->axes[SDL_CONTROLLER_AXIS_LEFTY] : 0;
}

Pad GamePads::dpad(int slot) const {
    return {buttonDown(slot, SDL_CONTROLLER_BUTTON_DPAD_UP), buttonDown(slot, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
            buttonDown(slot, SDL_CONTROLLER_BUTTON_DPAD_LEFT), buttonDown(slot, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)};
}

std::wstring padChangeText(const PadChange& change) {
    const std::wstring pad = L"Pad " + std::to_wstring(change.slot);
    if (!change.joined)
        return pad + L" left";
    return change.name.empty() ? pad + L" joined" : pad + L" joined: " + widen(change.name);
}

} // namespace grallow
