// Constants of the game's rules shared by the screens (a holder; no instances): the
// advertisement gift box, the reward balloon, the generic popups' indices, logging, and a
// character, player-versus-player and stamina set that no screen of this game uses yet.
#pragma once
#include <array>

namespace Config {
// Declared inline constexpr, so every source file that includes the header shares one definition.
// The array length is part of the type: a fourth entry needs the 3 raised, while a larger length
// with no added value fills up with zeros.
inline constexpr std::array<int, 3> tutorial_item_unlock_stage = {9, 17, 26};
inline constexpr std::array<int, 1> rewardbox_display_stage = {30};

inline constexpr int adpresent_minimum_stage = 18;
// The two probabilities are whole numbers that add up to 100 (65 + 35), so a change to one needs
// the opposite change to the other.
inline constexpr int adpresent_item_count_prob_one = 65;
inline constexpr int adpresent_item_count_prob_two = 35;
inline constexpr int rewardbox_minimum_stage = 30;
inline constexpr int popup_general_index_one = 46;
inline constexpr int popup_general_index_two = 47;
inline constexpr int popup_remain_goldbox_stage_range = 5;
// A compile-time constant: a plain branch on it is settled when the program is built, and changing
// it means rebuilding.
inline constexpr bool use_log = false;

inline constexpr float character_grade_s = 0.1f;
inline constexpr float character_grade_a = 0.07f;
inline constexpr float character_grade_b = 0.04f;
inline constexpr float character_grade_c = 0.02f;
inline constexpr float character_grade_d = 0.01f;
inline constexpr float character_grade_maximum_amount = 0.1f;
inline constexpr float character_grade_minimum_amount = 0.01f;
inline constexpr int ghostplay_save_count = 10;
inline constexpr int stemina_refill_price = 500;
// Equal to the maximum capacity below; keep it no higher than that.
inline constexpr int stemina_initial_count = 5;
inline constexpr int stemina_maximum_capacity = 5;
inline constexpr int stemina_refill_tick = 300;
inline constexpr int stemina_ad_refill_tick = 900;
inline constexpr bool pvp_available = true;
inline constexpr bool pvp_tutorial_available = false;
inline constexpr bool character_tutorial_available = false;
inline constexpr int pvp_minimum_stage = 20;
inline constexpr int pvp_map_count = 5;
inline constexpr int pvp_ghost_min_load_time = 0;
inline constexpr int pvp_character_start_hp = 100;
inline constexpr float pvp_ingame_playtime = 60.0f;
inline constexpr float pvp_occupation_turntime = 20.0f;
inline constexpr float account_exchange_delay = 0.416f;
inline constexpr float match_start_delay = 3.0f;
inline constexpr int pvp_play_reward = 100;
inline constexpr int pvp_maximum_consecutive_victories = 10;
inline constexpr float pvp_occupation_reward_rate = 1.5f;
inline constexpr int pvp_occupation_turn_limit = 16;
inline constexpr int pvp_occupation_move_limit = 2;
inline constexpr float pvp_animation_scale_factor = 0.5f;
}  // namespace Config
