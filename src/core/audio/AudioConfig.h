/*
 * Names the sound clips, grouped by where they are used, and pairs a path with a number of plays
 * in AudioData. Most constants are names below "Audio/", the others whole paths that begin with
 * it, and the two kinds cannot be swapped. On the bus "click1" becomes "Audio/click1", while a
 * whole path would get the prefix twice. AudioManager adds nothing and needs the whole path.
 */
#pragma once

#include <string>

// The names of the clips. The bus events put "Audio/" before a name; one that has it already is music, which its level
// hands to AudioManager::PlayBgAudio itself.
namespace Tolvan::AudioConfig {

struct AudioData {
  std::string path;
  // One play, as is the default of AudioManager::PlayAudio. Passed on as its loopNum, 0 or less
  // would play until StopAudio.
  int loopCount = 1;
};

// The pages and popups.
inline constexpr char Click1[] = "click1";
inline constexpr char Click2[] = "click2";
inline constexpr char BGM[] = "bgm";
inline constexpr char GiftBox[] = "giftbox";
// The text has to match the clip, not the constant's name: this one is found as "Audio/kouxin".
// Renaming the constant is harmless, while changing the text asks for another clip.
inline constexpr char HPCost[] = "kouxin";
inline constexpr char AddMedal[] = "medal";
inline constexpr char Pass[] = "pass";
inline constexpr char Wrong[] = "wrong";
inline constexpr char Popups[] = "popups";
inline constexpr char Cheer[] = "cheer";
inline constexpr char DailyCoins[] = "dailycoins";
inline constexpr char ChangeCoins[] = "shouyin";
inline constexpr char OpenBox[] = "openbox";
inline constexpr char Coins[] = "coins";
inline constexpr char Fly[] = "xiu";

// Shared by the levels.
inline constexpr char bianshen[] = "other/15";
inline constexpr char A[] = "other/A";
inline constexpr char C[] = "other/C";
inline constexpr char F[] = "other/F";
inline constexpr char K[] = "other/K";
inline constexpr char O[] = "other/O";
inline constexpr char mie[] = "other/mie";
inline constexpr char cat[] = "other/cat";
inline constexpr char jianxiao[] = "other/jianxiao";
inline constexpr char fight[] = "other/fight";
inline constexpr char bo[] = "other/bo";
inline constexpr char lanqiu[] = "other/lanqiu";
inline constexpr char Aa[] = "other/Aa";
inline constexpr char camera[] = "other/camera";
inline constexpr char boom[] = "other/boom";
inline constexpr char pai[] = "other/pai";
inline constexpr char qiao[] = "other/qiao";
inline constexpr char ling[] = "other/ling";
inline constexpr char broke[] = "other/broke";
inline constexpr char football[] = "other/football";
inline constexpr char zombie[] = "other/zombie";
inline constexpr char bat[] = "other/bat";
inline constexpr char letmedo[] = "other/letmedo";
inline constexpr char en[] = "other/en";

// Of one level each.
inline constexpr char switchBg[] = "Level1040/1040";
inline constexpr char bg_1[] = "Level1020/1020_1";
inline constexpr char bg_2[] = "Level1020/1020_2";
// From another level's folder than bg_1 and bg_2, so the three are no series to step through.
inline constexpr char bg_3[] = "Level1007/1007";
// The suffix is not the clip's number here: _1 stands for clip (21). From yinxiao1024 to
// yinxiao1033 the two agree.
inline constexpr char yinxiao1013_1[] = "Level1013/1013 (21)";
inline constexpr char yinxiao1013_2[] = "Level1013/1013 (16)";
inline constexpr char yinxiao1013_3[] = "Level1013/1013 (6)";
inline constexpr char yinxiao1024_5[] = "Level1024/1024 (5)";
inline constexpr char yinxiao1024_7[] = "Level1024/1024 (7)";
// A whole path among names that still need the prefix: yinxiao1024_12 becomes
// "Audio/Level1024/1024 (12)" on the bus, this one is ready for PlayBgAudio.
inline constexpr char yinxiao1024_11[] = "Audio/Level1024/1024 (11)";
inline constexpr char yinxiao1024_12[] = "Level1024/1024 (12)";
inline constexpr char yinxiao1024_15[] = "Level1024/1024 (15)";
inline constexpr char yinxiao1024_27[] = "Level1024/1024 (27)";
inline constexpr char yinxiao1025_1[] = "Level1025/1025 (1)";
inline constexpr char yinxiao1025_2[] = "Level1025/1025 (2)";
inline constexpr char yinxiao1025_4[] = "Level1025/1025 (4)";
inline constexpr char yinxiao1025_6[] = "Audio/Level1025/1025 (6)";
inline constexpr char yinxiao1025_7[] = "Level1025/1025 (7)";
// This level has 29 clips, more than the 16 that AudioManager keeps at hand. Asked for once each
// in order, with nothing between, they leave (14) to (29) there, and (1) has to be looked up
// again.
inline constexpr char yinxiao1029_1[] = "Level1029/1029 (1)";
inline constexpr char yinxiao1029_2[] = "Level1029/1029 (2)";
inline constexpr char yinxiao1029_3[] = "Level1029/1029 (3)";
inline constexpr char yinxiao1029_4[] = "Level1029/1029 (4)";
inline constexpr char yinxiao1029_5[] = "Level1029/1029 (5)";
inline constexpr char yinxiao1029_6[] = "Level1029/1029 (6)";
inline constexpr char yinxiao1029_7[] = "Level1029/1029 (7)";
inline constexpr char yinxiao1029_8[] = "Level1029/1029 (8)";
inline constexpr char yinxiao1029_9[] = "Level1029/1029 (9)";
inline constexpr char yinxiao1029_10[] = "Level1029/1029 (10)";
inline constexpr char yinxiao1029_11[] = "Level1029/1029 (11)";
inline constexpr char yinxiao1029_12[] = "Level1029/1029 (12)";
inline constexpr char yinxiao1029_13[] = "Level1029/1029 (13)";
inline constexpr char yinxiao1029_14[] = "Level1029/1029 (14)";
// This and the next are whole paths, so code that runs through the level's clips cannot treat all
// 29 alike: with the prefix added, this one would be sought as "Audio/Audio/Level1029/1029 (15)".
inline constexpr char yinxiao1029_15[] = "Audio/Level1029/1029 (15)";
inline constexpr char yinxiao1029_16[] = "Audio/Level1029/1029 (16)";
inline constexpr char yinxiao1029_17[] = "Level1029/1029 (17)";
inline constexpr char yinxiao1029_18[] = "Level1029/1029 (18)";
inline constexpr char yinxiao1029_19[] = "Level1029/1029 (19)";
inline constexpr char yinxiao1029_20[] = "Level1029/1029 (20)";
inline constexpr char yinxiao1029_21[] = "Level1029/1029 (21)";
inline constexpr char yinxiao1029_22[] = "Level1029/1029 (22)";
inline constexpr char yinxiao1029_23[] = "Level1029/1029 (23)";
inline constexpr char yinxiao1029_24[] = "Level1029/1029 (24)";
inline constexpr char yinxiao1029_25[] = "Level1029/1029 (25)";
inline constexpr char yinxiao1029_26[] = "Level1029/1029 (26)";
inline constexpr char yinxiao1029_27[] = "Level1029/1029 (27)";
inline constexpr char yinxiao1029_28[] = "Level1029/1029 (28)";
inline constexpr char yinxiao1029_29[] = "Level1029/1029 (29)";
// The names of this level have no space before the bracket, unlike those of the levels above.
// Clips are looked up by the exact text, so keep it that way.
inline constexpr char yinxiao1031_28[] = "Level1031/1031(28)";
inline constexpr char yinxiao1031_29[] = "Audio/Level1031/1031(29)";
inline constexpr char yinxiao1033_3[] = "Level1033/1033 (3)";
inline constexpr char yinxiao1033_5[] = "Level1033/1033 (5)";
// Another clip than BGM, whose whole path is "Audio/bgm".
inline constexpr char yinxiao1048_1[] = "Audio/Level1048/bgm";
// When this and the next are handed to PlayBgAudio in turn, the second stops the first unless
// isSingle is false.
inline constexpr char yinxiao1049_1[] = "Audio/Level1049/marry";
inline constexpr char yinxiao1049_2[] = "Audio/Level1049/bgm6";
inline constexpr char yinxiao1050_1[] = "Level1050/door";
inline constexpr char yinxiao1050_2[] = "Level1050/jianjiao";

}  // namespace Tolvan::AudioConfig

namespace Tolvan {
using AudioConfig::AudioData;
}  // namespace Tolvan
