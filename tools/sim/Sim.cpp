#include "sound/SoundEngine.h"
