// The game's sounds and tunes. A member's name is that of its resource.
#pragma once

#include <string_view>

namespace KorvelithGo {

// The names go into the resource path, so a new or renamed member needs a clip of the same name
// under "SoundEffects".
enum class SoundResources {
    ball_hit,
    ball_miss,
    ball_shiver_1,
    ball_shiver_2,
    ball_shiver_3,
    ball_throw_1,
    ball_throw_2,
    ball_throw_3,
    chest_open,
    click,
    coins_ringing,
    encounter_attack,
    error,
    item_appeared,
    list_close,
    list_open,
    magic_touch,
    monster_agression,
    monster_appeared_near,
    monster_calm,
    monster_captured,
    monster_fall,
    monster_food_eating,
    monster_healed,
    monster_jump,
    monster_released,
    monster_ressurected,
    screen_open,
    state_change,
    victory_high,
    victory_low,
    victory_middle,
};

// The same holds under "Music": `music_fight` is loaded from "SoundManager/Music/music_fight".
enum class MusicResources { music_active_objects, music_catching, music_common, music_fight };

// Gives the bare name, without a folder, which SoundManager puts in front.
std::string_view ToString(SoundResources sound);
std::string_view ToString(MusicResources music);

} // namespace KorvelithGo
