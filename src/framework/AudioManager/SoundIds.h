/*
 * Defines the sound and music ids together with the tables that map them to their names. Each list
 * macro is expanded twice, once into enumerators and once into table entries, so an id and its
 * text cannot drift apart. Generic code reaches a table through the EnumNameTable overload for its
 * enum, as the audio manager does when it binds clips by name. Renaming an entry therefore also
 * changes the clip name it is matched with.
 */
#pragma once
// The ids of the game's sound effects and music. Every id is bound to the audio clip that bears
// exactly its name, and level data names sounds by these names as text (EnumHelper::TryParseEnum).
//
// ESound: 0 None, 1 the click, 2..29 the monsters' voices and final sounds, 30..117 the effects in
// alphabetical order. The values are part of the saved and authored data: append nothing in the
// middle.
#include <array>
#include <span>

#include "src/framework/Helper/EnumNameTable.h"

// X(name) for every sound id, in value order.
#define PELMORA_ESOUND_MEMBERS(X) \
    X(None) /* 0 */ \
    X(SFX_Click) /* 1 */ \
    X(SFX_Voice_Chimpanzini) /* 2 */ \
    X(SFX_Voice_Patapim) /* 3 */ \
    X(SFX_Voice_TungTungSahur) /* 4 */ \
    X(SFX_Wrong_Maze) /* 5 */ \
    X(SFX_udin) /* 6 */ \
    X(SFX_Ambalabu) /* 7 */ \
    X(SFX_Babyshark) /* 8 */ \
    X(SFX_Bananini) /* 9 */ \
    X(SFX_Blue_Final) /* 10 */ \
    X(SFX_Capuchino) /* 11 */ \
    X(SFX_ChimpanziniBananini_1) /* 12 */ \
    X(SFX_crazyfrog) /* 13 */ \
    X(SFX_Doll2) /* 14 */ \
    X(SFX_Gumball_Final) /* 15 */ \
    X(SFX_GummyBear_Final) /* 16 */ \
    X(SFX_Karkerkur) /* 17 */ \
    X(SFX_Lolipop_Final) /* 18 */ \
    X(SFX_Madam_Final) /* 19 */ \
    X(SFX_Minion) /* 20 */ \
    X(SFX_Patapim_Final) /* 21 */ \
    X(SFX_TungTungTungSahurFinal) /* 22 */ \
    X(SFX_Salesman_Final) /* 23 */ \
    X(SFX_Tatata_Final) /* 24 */ \
    X(SFX_Thanos) /* 25 */ \
    X(SFX_Tom_final) /* 26 */ \
    X(SFX_tralala) /* 27 */ \
    X(SFX_Final_waffle) /* 28 */ \
    X(SFX_Worker) /* 29 */ \
    X(SFX_Bee) /* 30 */ \
    X(SFX_Boiling) /* 31 */ \
    X(SFX_Bounce) /* 32 */ \
    X(SFX_Brain_break) /* 33 */ \
    X(SFX_Broken) /* 34 */ \
    X(SFX_Broken_stone) /* 35 */ \
    X(SFX_Brush_Teeth) /* 36 */ \
    X(SFX_brushteeth2) /* 37 */ \
    X(SFX_Bullet_out) /* 38 */ \
    X(SFX_Chainsaw) /* 39 */ \
    X(SFX_Chest_Sparkle) /* 40 */ \
    X(SFX_Chisel) /* 41 */ \
    X(SFX_Claw_Move) /* 42 */ \
    X(SFX_Clean_Blood) /* 43 */ \
    X(SFX_Confetti) /* 44 */ \
    X(SFX_corndrop) /* 45 */ \
    X(SFX_cream) /* 46 */ \
    X(SFX_cushion) /* 47 */ \
    X(SFX_Cutcorn) /* 48 */ \
    X(SFX_danhphan) /* 49 */ \
    X(SFX_Drag_Out) /* 50 */ \
    X(SFX_DrawPen) /* 51 */ \
    X(SFX_Drilling) /* 52 */ \
    X(SFX_DrinkMilk) /* 53 */ \
    X(SFX_Drop) /* 54 */ \
    X(SFX_Drop_2) /* 55 */ \
    X(SFX_Drop_3) /* 56 */ \
    X(SFX_Dryer) /* 57 */ \
    X(SFX_Eat) /* 58 */ \
    X(SFX_Eat2) /* 59 */ \
    X(SFX_Eat_2) /* 60 */ \
    X(SFX_Eat_complete) /* 61 */ \
    X(SFX_electric) /* 62 */ \
    X(SFX_Eye_out) /* 63 */ \
    X(SFX_Eyein) /* 64 */ \
    X(SFX_FaceCream) /* 65 */ \
    X(SFX_Fairy) /* 66 */ \
    X(SFX_Fire) /* 67 */ \
    X(SFX_Fire_1) /* 68 */ \
    X(SFX_Fire_2) /* 69 */ \
    X(SFX_Fire_Extinguished) /* 70 */ \
    X(SFX_FireUp) /* 71 */ \
    X(SFX_Firstair) /* 72 */ \
    X(SFX_Glue) /* 73 */ \
    X(SFX_Goosebump) /* 74 */ \
    X(SFX_Hair_Dryer) /* 75 */ \
    X(SFX_hammer) /* 76 */ \
    X(SFX_Hammer_capuchino) /* 77 */ \
    X(SFX_HotMachine) /* 78 */ \
    X(SFX_Impact_Body) /* 79 */ \
    X(SFX_Intro_Item) /* 80 */ \
    X(SFX_LiftingWeight) /* 81 */ \
    X(SFX_Machine) /* 82 */ \
    X(SFX_metal_drop) /* 83 */ \
    X(SFX_muckem) /* 84 */ \
    X(SFX_Pick) /* 85 */ \
    X(SFX_Pickaxe) /* 86 */ \
    X(SFX_Pliers) /* 87 */ \
    X(SFX_pliers_1) /* 88 */ \
    X(SFX_plugin) /* 89 */ \
    X(SFX_powercharge_machine) /* 90 */ \
    X(SFX_Pull_eye) /* 91 */ \
    X(SFX_Pullout_Knife1) /* 92 */ \
    X(SFX_Punch) /* 93 */ \
    X(SFX_Purify) /* 94 */ \
    X(SFX_Quetkem) /* 95 */ \
    X(SFX_Removetattoo) /* 96 */ \
    X(SFX_Salt_pour) /* 97 */ \
    X(SFX_Scissors) /* 98 */ \
    X(SFX_ScoopCream) /* 99 */ \
    X(SFX_Scrubbing) /* 100 */ \
    X(SFX_Shower) /* 101 */ \
    X(SFX_SlapMeat) /* 102 */ \
    X(SFX_Spray) /* 103 */ \
    X(SFX_SprayCement) /* 104 */ \
    X(SFX_Stretch) /* 105 */ \
    X(SFX_Success_Step) /* 106 */ \
    X(SFX_Sun) /* 107 */ \
    X(SFX_Take_Ices) /* 108 */ \
    X(SFX_TakePicture) /* 109 */ \
    X(SFX_Torch) /* 110 */ \
    X(SFX_Trimmer) /* 111 */ \
    X(SFX_Water_Drop) /* 112 */ \
    X(SFX_Watering) /* 113 */ \
    X(SFX_Watering_Stalk) /* 114 */ \
    X(SFX_Weld_machine) /* 115 */ \
    X(SFX_Win) /* 116 */ \
    X(SFX_Xylanh) /* 117 */ \

// The blank line above is needed: the last sound entry ends in a continuation backslash, and
// without that line this define would be swallowed by the sound list.
#define PELMORA_EMUSIC_MEMBERS(X) \
    X(None)     /* 0 */ \
    X(BG_Music) /* 1 */

// Enumerators get no explicit value, so position in the list alone sets the number and the numbers
// in the lists' comments are only notes. An entry inserted before SFX_Pick would move it from 85
// to 86.
#define PELMORA_ENUM_MEMBER_(name) name,
// None comes first, so a value-initialised id, such as the AudioKey of a channel that has not
// played yet, is None.
enum class ESound : int { PELMORA_ESOUND_MEMBERS(PELMORA_ENUM_MEMBER_) };
enum class EMusic : int { PELMORA_EMUSIC_MEMBERS(PELMORA_ENUM_MEMBER_) };
#undef PELMORA_ENUM_MEMBER_

namespace detail_sound_ids {
// #name turns the enumerator's own spelling into text: SFX_Pick gives the pair ESound::SFX_Pick
// and "SFX_Pick", case included.
#define PELMORA_ESOUND_ENTRY_(name) Framework::EnumName<ESound>{ESound::name, #name},
// The array's element type and length are deduced from the entries, so no count is kept by hand
// here. Entries follow value order, which makes each index equal to its id's value.
inline constexpr std::array kESoundNames{PELMORA_ESOUND_MEMBERS(PELMORA_ESOUND_ENTRY_)};
#undef PELMORA_ESOUND_ENTRY_
#define PELMORA_EMUSIC_ENTRY_(name) Framework::EnumName<EMusic>{EMusic::name, #name},
inline constexpr std::array kEMusicNames{PELMORA_EMUSIC_MEMBERS(PELMORA_EMUSIC_ENTRY_)};
#undef PELMORA_EMUSIC_ENTRY_
}  // namespace detail_sound_ids

// Values 0 to 117 make 118 entries. A sound added at the end needs this count raised, while the
// two position checks below stay as they are.
static_assert(detail_sound_ids::kESoundNames.size() == 118);
// One check inside the list and one on its last entry stop the build when an insertion or removal
// shifts the ids at those points.
static_assert(static_cast<int>(ESound::SFX_Pick) == 85);
static_assert(static_cast<int>(ESound::SFX_Xylanh) == 117);

// Name tables (found by argument-dependent look-up, see EnumNameTable.h).
constexpr std::span<const Framework::EnumName<ESound>> EnumNameTable(ESound) {
    // The span refers to an array with static storage, so callers may keep it; the argument's
    // value is not used, only its type.
    return detail_sound_ids::kESoundNames;
}
// With one overload per enum, a single template can call EnumNameTable(E{}) for either kind of id.
// Both overloads have to stay in the namespace of their enums, or argument-dependent look-up would
// not find them.
constexpr std::span<const Framework::EnumName<EMusic>> EnumNameTable(EMusic) {
    return detail_sound_ids::kEMusicNames;
}
