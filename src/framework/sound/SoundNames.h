// The game's sound clips by name: every effect the game plays and the two music tracks. The
// sound tool makes exactly these files below "Sound/".
#pragma once

#include <array>
#include <string_view>

namespace SoundNames {
inline constexpr std::string_view Click = "click";      // a button
inline constexpr std::string_view Window = "window";    // a pop-up window opens
inline constexpr std::string_view Tap = "tap";          // a basket is tapped
inline constexpr std::string_view Bump = "bump";        // a tapped basket is blocked
inline constexpr std::string_view TakeOff = "takeoff";  // a basket leaves for a turret slot
inline constexpr std::string_view Land = "land";        // a basket lands in its slot
inline constexpr std::string_view Fire = "fire";        // a turret fires
inline constexpr std::string_view Break = "break";      // a ball breaks (pitch rises on a streak)
inline constexpr std::string_view Warning = "warning";  // a dragon is near the princess
inline constexpr std::string_view Saved = "saved";      // the princess is saved
inline constexpr std::string_view Caught = "caught";    // the princess is caught
inline constexpr std::string_view Prop = "prop";        // a prop is used
inline constexpr std::string_view Chest = "chest";      // the free chest is ready
inline constexpr std::string_view AdEnd = "adend";      // an advertisement has ended
inline constexpr std::string_view Claim = "claim";      // a sign-in reward is claimed
inline constexpr std::string_view Coin = "coin";        // a coin balance counts up or down

inline constexpr std::array kEffects = {Click,   Window, Tap,    Bump, TakeOff, Land,  Fire,  Break,
                                        Warning, Saved,  Caught, Prop, Chest,   AdEnd, Claim, Coin};

inline constexpr std::string_view MenuMusic = "music_menu";
inline constexpr std::string_view BattleMusic = "music_battle";
inline constexpr std::array kMusic = {MenuMusic, BattleMusic};
}  // namespace SoundNames
