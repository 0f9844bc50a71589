/*
 * Keeps each colour in two forms: a named compile-time constant, and an entry in a private array
 * that serves lookup by number. RandomColor and TryGetColorAt both go through GetColorAt, so its
 * range check covers them. The lighter and darker steps share one brightness function, and
 * Colorize uses the hue conversions for one of its modes. A new colour needs a constant, an array
 * entry and a higher count, and it shifts the index of every colour after it.
 */
#pragma once
// ColorHelper: the 140 named web colours, random colours, brightness steps and a colour blend with
// five modes. Colours are four floats nominally in 0..1; nothing here clamps unless it says so.
// Random draws use the world's shared generator.
//
// The named colours are the classic keyword table of the CSS colour standard (without the grey
// spellings and the later purple keyword), each channel's byte over 255 and alpha 1, in
// alphabetical order: that order is the index of GetColorAt (AliceBlue 0 ... White 136 ...
// YellowGreen 139). A few names differ in case from the keywords and LightGoldenodYellow in
// spelling; they are the names code uses.
#include <array>

#include "platform/engine/math.h"

namespace Framework {

// All members are static and the data is constant, so no object is needed and no call leaves state
// here for the next one. The random methods do advance the engine's generator, which other code
// draws from too.
class ColorHelper {
public:
    // One sixteenth, about 16 steps of a 0..255 byte. Gray at 0.502 becomes about 0.564 when
    // lightened and 0.439 when darkened.
    static constexpr float LIGHT_OFFSET = 0.0625f;
    // Sizes kColors and is also the upper bound in GetColorAt, TryGetColorAt and RandomColor, so
    // it must equal the number of entries listed there.
    static constexpr int kColorCount = 140;

    // The explicit numbers keep each mode's integer value independent of the order of the names.
    // An integer outside 0..4 cast to this type reaches the default branch of Colorize.
    enum class ColoringMode { Tint = 0, Multiply = 1, Replace = 2, ReplaceKeepAlpha = 3, Add = 4 };

    // The numerator is a float literal in every constant, which makes the division a float one:
    // 240.0f / 255 is about 0.941, whereas the integer form 240 / 255 would give 0.
    static constexpr engine::Color AliceBlue{240.0f / 255, 248.0f / 255, 255.0f / 255, 1};
    static constexpr engine::Color AntiqueWhite{250.0f / 255, 235.0f / 255, 215.0f / 255, 1};
    // Has the same channels as Cyan, so this colour sits in the table twice, at index 2 and index
    // 20. A search by value cannot tell the two names apart.
    static constexpr engine::Color Aqua{0.0f / 255, 255.0f / 255, 255.0f / 255, 1};
    static constexpr engine::Color Aquamarine{127.0f / 255, 255.0f / 255, 212.0f / 255, 1};
    static constexpr engine::Color Azure{240.0f / 255, 255.0f / 255, 255.0f / 255, 1};
    static constexpr engine::Color Beige{245.0f / 255, 245.0f / 255, 220.0f / 255, 1};
    static constexpr engine::Color Bisque{255.0f / 255, 228.0f / 255, 196.0f / 255, 1};
    // Value 0 makes this absorbing in two modes: as the target of Tint or Multiply it gives black
    // whatever the original is. In the Add mode it leaves red, green and blue alone but still adds
    // 1 to alpha.
    static constexpr engine::Color Black{0.0f / 255, 0.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color BlanchedAlmond{255.0f / 255, 235.0f / 255, 205.0f / 255, 1};
    // RGBToHSV takes the blue branch: 4 + (0 - 0) / 1 = 4, and 4 / 6 gives hue 0.667.
    static constexpr engine::Color Blue{0.0f / 255, 0.0f / 255, 255.0f / 255, 1};
    static constexpr engine::Color BlueViolet{138.0f / 255, 43.0f / 255, 226.0f / 255, 1};
    static constexpr engine::Color Brown{165.0f / 255, 42.0f / 255, 42.0f / 255, 1};
    static constexpr engine::Color Burlywood{222.0f / 255, 184.0f / 255, 135.0f / 255, 1};
    static constexpr engine::Color CadetBlue{95.0f / 255, 158.0f / 255, 160.0f / 255, 1};
    static constexpr engine::Color Chartreuse{127.0f / 255, 255.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color Chocolate{210.0f / 255, 105.0f / 255, 30.0f / 255, 1};
    static constexpr engine::Color Coral{255.0f / 255, 127.0f / 255, 80.0f / 255, 1};
    static constexpr engine::Color CornflowerBlue{100.0f / 255, 149.0f / 255, 237.0f / 255, 1};
    static constexpr engine::Color Cornsilk{255.0f / 255, 248.0f / 255, 220.0f / 255, 1};
    static constexpr engine::Color Crimson{220.0f / 255, 20.0f / 255, 60.0f / 255, 1};
    static constexpr engine::Color Cyan{0.0f / 255, 255.0f / 255, 255.0f / 255, 1};
    // Brighter than Navy despite the name: blue is 139 here and 128 there, with MediumBlue at 205
    // and Blue at 255.
    static constexpr engine::Color DarkBlue{0.0f / 255, 0.0f / 255, 139.0f / 255, 1};
    static constexpr engine::Color DarkCyan{0.0f / 255, 139.0f / 255, 139.0f / 255, 1};
    static constexpr engine::Color DarkGoldenrod{184.0f / 255, 134.0f / 255, 11.0f / 255, 1};
    // Lighter than Gray, 169 against 128, so the names are no guide to brightness. From dark to
    // light the neutral greys run DimGray 105, Gray 128, DarkGray 169, Silver 192, LightGray 211,
    // Gainsboro 220, WhiteSmoke 245.
    static constexpr engine::Color DarkGray{169.0f / 255, 169.0f / 255, 169.0f / 255, 1};
    static constexpr engine::Color DarkGreen{0.0f / 255, 100.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color DarkKhaki{189.0f / 255, 183.0f / 255, 107.0f / 255, 1};
    static constexpr engine::Color DarkMagenta{139.0f / 255, 0.0f / 255, 139.0f / 255, 1};
    static constexpr engine::Color DarkOliveGreen{85.0f / 255, 107.0f / 255, 47.0f / 255, 1};
    static constexpr engine::Color DarkOrange{255.0f / 255, 140.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color DarkOrchid{153.0f / 255, 50.0f / 255, 204.0f / 255, 1};
    // Also brighter than its plainer-named neighbour: red is 139 here and 128 in Maroon.
    static constexpr engine::Color DarkRed{139.0f / 255, 0.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color DarkSalmon{233.0f / 255, 150.0f / 255, 122.0f / 255, 1};
    static constexpr engine::Color DarkSeaGreen{143.0f / 255, 188.0f / 255, 143.0f / 255, 1};
    static constexpr engine::Color DarkSlateBlue{72.0f / 255, 61.0f / 255, 139.0f / 255, 1};
    static constexpr engine::Color DarkSlateGray{47.0f / 255, 79.0f / 255, 79.0f / 255, 1};
    static constexpr engine::Color DarkTurquoise{0.0f / 255, 206.0f / 255, 209.0f / 255, 1};
    static constexpr engine::Color DarkViolet{148.0f / 255, 0.0f / 255, 211.0f / 255, 1};
    // An example of the hue wrap in RGBToHSV: (20 - 147) / 235 is about -0.54, a sixth of that is
    // -0.09, and adding 1 gives hue 0.91.
    static constexpr engine::Color DeepPink{255.0f / 255, 20.0f / 255, 147.0f / 255, 1};
    static constexpr engine::Color DeepSkyBlue{0.0f / 255, 191.0f / 255, 255.0f / 255, 1};
    static constexpr engine::Color DimGray{105.0f / 255, 105.0f / 255, 105.0f / 255, 1};
    static constexpr engine::Color DodgerBlue{30.0f / 255, 144.0f / 255, 255.0f / 255, 1};
    static constexpr engine::Color FireBrick{178.0f / 255, 34.0f / 255, 34.0f / 255, 1};
    static constexpr engine::Color FloralWhite{255.0f / 255, 250.0f / 255, 240.0f / 255, 1};
    static constexpr engine::Color ForestGreen{34.0f / 255, 139.0f / 255, 34.0f / 255, 1};
    // The same channels as Magenta, at index 45 here and 79 there. Red and blue tie for the
    // largest, which RGBToHSV settles in the red branch: -1 / 6 + 1 = 0.833.
    static constexpr engine::Color Fuchsia{255.0f / 255, 0.0f / 255, 255.0f / 255, 1};
    static constexpr engine::Color Gainsboro{220.0f / 255, 220.0f / 255, 220.0f / 255, 1};
    static constexpr engine::Color GhostWhite{248.0f / 255, 248.0f / 255, 255.0f / 255, 1};
    static constexpr engine::Color Gold{255.0f / 255, 215.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color Goldenrod{218.0f / 255, 165.0f / 255, 32.0f / 255, 1};
    // With three equal channels both hue and saturation come out as 0. As a Tint target it
    // therefore strips the original's colour and leaves a grey at 0.502 times the original's
    // value.
    static constexpr engine::Color Gray{128.0f / 255, 128.0f / 255, 128.0f / 255, 1};
    // Only half intensity, 128 of 255. The full green channel is Lime, so code that wants (0, 1,
    // 0) must use that name.
    static constexpr engine::Color Green{0.0f / 255, 128.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color GreenYellow{173.0f / 255, 255.0f / 255, 47.0f / 255, 1};
    static constexpr engine::Color Honeydew{240.0f / 255, 255.0f / 255, 240.0f / 255, 1};
    static constexpr engine::Color HotPink{255.0f / 255, 105.0f / 255, 180.0f / 255, 1};
    static constexpr engine::Color IndianRed{205.0f / 255, 92.0f / 255, 92.0f / 255, 1};
    static constexpr engine::Color Indigo{75.0f / 255, 0.0f / 255, 130.0f / 255, 1};
    static constexpr engine::Color Ivory{255.0f / 255, 255.0f / 255, 240.0f / 255, 1};
    static constexpr engine::Color Khaki{240.0f / 255, 230.0f / 255, 140.0f / 255, 1};
    static constexpr engine::Color Lavender{230.0f / 255, 230.0f / 255, 250.0f / 255, 1};
    static constexpr engine::Color Lavenderblush{255.0f / 255, 240.0f / 255, 245.0f / 255, 1};
    static constexpr engine::Color LawnGreen{124.0f / 255, 252.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color LemonChiffon{255.0f / 255, 250.0f / 255, 205.0f / 255, 1};
    static constexpr engine::Color LightBlue{173.0f / 255, 216.0f / 255, 230.0f / 255, 1};
    static constexpr engine::Color LightCoral{240.0f / 255, 128.0f / 255, 128.0f / 255, 1};
    // Green and blue tie here, and the green branch of RGBToHSV takes it: 2 + 31 / 31 = 3, giving
    // hue 0.5, the same as Cyan but with saturation only 31 / 255, about 0.12.
    static constexpr engine::Color LightCyan{224.0f / 255, 255.0f / 255, 255.0f / 255, 1};
    // The spelling is part of the interface, and the array entry uses it too, so a rename has to
    // change both along with any callers.
    static constexpr engine::Color LightGoldenodYellow{250.0f / 255, 250.0f / 255, 210.0f / 255, 1};
    static constexpr engine::Color LightGray{211.0f / 255, 211.0f / 255, 211.0f / 255, 1};
    static constexpr engine::Color LightGreen{144.0f / 255, 238.0f / 255, 144.0f / 255, 1};
    static constexpr engine::Color LightPink{255.0f / 255, 182.0f / 255, 193.0f / 255, 1};
    static constexpr engine::Color LightSalmon{255.0f / 255, 160.0f / 255, 122.0f / 255, 1};
    static constexpr engine::Color LightSeaGreen{32.0f / 255, 178.0f / 255, 170.0f / 255, 1};
    static constexpr engine::Color LightSkyBlue{135.0f / 255, 206.0f / 255, 250.0f / 255, 1};
    static constexpr engine::Color LightSlateGray{119.0f / 255, 136.0f / 255, 153.0f / 255, 1};
    static constexpr engine::Color LightSteelBlue{176.0f / 255, 196.0f / 255, 222.0f / 255, 1};
    static constexpr engine::Color LightYellow{255.0f / 255, 255.0f / 255, 224.0f / 255, 1};
    // Pure green at full value. Its hue is 2 / 6 = 0.333, which Green shares; the two differ in
    // value alone, 1 against 0.502.
    static constexpr engine::Color Lime{0.0f / 255, 255.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color LimeGreen{50.0f / 255, 205.0f / 255, 50.0f / 255, 1};
    static constexpr engine::Color Linen{250.0f / 255, 240.0f / 255, 230.0f / 255, 1};
    static constexpr engine::Color Magenta{255.0f / 255, 0.0f / 255, 255.0f / 255, 1};
    static constexpr engine::Color Maroon{128.0f / 255, 0.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color MediumAquamarine{102.0f / 255, 205.0f / 255, 170.0f / 255, 1};
    static constexpr engine::Color MediumBlue{0.0f / 255, 0.0f / 255, 205.0f / 255, 1};
    static constexpr engine::Color MediumOrchid{186.0f / 255, 85.0f / 255, 211.0f / 255, 1};
    static constexpr engine::Color MediumPurple{147.0f / 255, 112.0f / 255, 219.0f / 255, 1};
    static constexpr engine::Color MediumSeaGreen{60.0f / 255, 179.0f / 255, 113.0f / 255, 1};
    static constexpr engine::Color MediumSlateBlue{123.0f / 255, 104.0f / 255, 238.0f / 255, 1};
    static constexpr engine::Color MediumSpringGreen{0.0f / 255, 250.0f / 255, 154.0f / 255, 1};
    static constexpr engine::Color MediumTurquoise{72.0f / 255, 209.0f / 255, 204.0f / 255, 1};
    static constexpr engine::Color MediumVioletRed{199.0f / 255, 21.0f / 255, 133.0f / 255, 1};
    static constexpr engine::Color MidnightBlue{25.0f / 255, 25.0f / 255, 112.0f / 255, 1};
    static constexpr engine::Color Mintcream{245.0f / 255, 255.0f / 255, 250.0f / 255, 1};
    static constexpr engine::Color MistyRose{255.0f / 255, 228.0f / 255, 225.0f / 255, 1};
    static constexpr engine::Color Moccasin{255.0f / 255, 228.0f / 255, 181.0f / 255, 1};
    static constexpr engine::Color NavajoWhite{255.0f / 255, 222.0f / 255, 173.0f / 255, 1};
    static constexpr engine::Color Navy{0.0f / 255, 0.0f / 255, 128.0f / 255, 1};
    static constexpr engine::Color OldLace{253.0f / 255, 245.0f / 255, 230.0f / 255, 1};
    static constexpr engine::Color Olive{128.0f / 255, 128.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color Olivedrab{107.0f / 255, 142.0f / 255, 35.0f / 255, 1};
    // A round trip through the conversions: hue is 0.647 / 6 = 0.108 with saturation and value 1.
    // Going back, h * 6 = 0.647 lies in sector 0, where t = 1 - (1 - 0.647) = 0.647 restores
    // green.
    static constexpr engine::Color Orange{255.0f / 255, 165.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color Orangered{255.0f / 255, 69.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color Orchid{218.0f / 255, 112.0f / 255, 214.0f / 255, 1};
    static constexpr engine::Color PaleGoldenrod{238.0f / 255, 232.0f / 255, 170.0f / 255, 1};
    static constexpr engine::Color PaleGreen{152.0f / 255, 251.0f / 255, 152.0f / 255, 1};
    static constexpr engine::Color PaleTurquoise{175.0f / 255, 238.0f / 255, 238.0f / 255, 1};
    static constexpr engine::Color PaleVioletred{219.0f / 255, 112.0f / 255, 147.0f / 255, 1};
    static constexpr engine::Color PapayaWhip{255.0f / 255, 239.0f / 255, 213.0f / 255, 1};
    static constexpr engine::Color PeachPuff{255.0f / 255, 218.0f / 255, 185.0f / 255, 1};
    static constexpr engine::Color Peru{205.0f / 255, 133.0f / 255, 63.0f / 255, 1};
    static constexpr engine::Color Pink{255.0f / 255, 192.0f / 255, 203.0f / 255, 1};
    static constexpr engine::Color Plum{221.0f / 255, 160.0f / 255, 221.0f / 255, 1};
    static constexpr engine::Color PowderBlue{176.0f / 255, 224.0f / 255, 230.0f / 255, 1};
    // Magenta at about half value: hue 0.833 and saturation 1 are the same, and value is 0.502.
    static constexpr engine::Color Purple{128.0f / 255, 0.0f / 255, 128.0f / 255, 1};
    // GetLighterColor gives (1.0625, 0.0625, 0.0625): red goes above 1 because the step is not
    // clamped, and the other two channels rise as well, so the colour also turns paler.
    static constexpr engine::Color Red{255.0f / 255, 0.0f / 255, 0.0f / 255, 1};
    static constexpr engine::Color RosyBrown{188.0f / 255, 143.0f / 255, 143.0f / 255, 1};
    static constexpr engine::Color RoyalBlue{65.0f / 255, 105.0f / 255, 225.0f / 255, 1};
    static constexpr engine::Color SaddleBrown{139.0f / 255, 69.0f / 255, 19.0f / 255, 1};
    static constexpr engine::Color Salmon{250.0f / 255, 128.0f / 255, 114.0f / 255, 1};
    static constexpr engine::Color SandyBrown{244.0f / 255, 164.0f / 255, 96.0f / 255, 1};
    static constexpr engine::Color SeaGreen{46.0f / 255, 139.0f / 255, 87.0f / 255, 1};
    static constexpr engine::Color Seashell{255.0f / 255, 245.0f / 255, 238.0f / 255, 1};
    static constexpr engine::Color Sienna{160.0f / 255, 82.0f / 255, 45.0f / 255, 1};
    static constexpr engine::Color Silver{192.0f / 255, 192.0f / 255, 192.0f / 255, 1};
    // Differs from LightSkyBlue in the blue channel alone, 235 against 250.
    static constexpr engine::Color SkyBlue{135.0f / 255, 206.0f / 255, 235.0f / 255, 1};
    static constexpr engine::Color SlateBlue{106.0f / 255, 90.0f / 255, 205.0f / 255, 1};
    static constexpr engine::Color SlateGray{112.0f / 255, 128.0f / 255, 144.0f / 255, 1};
    static constexpr engine::Color Snow{255.0f / 255, 250.0f / 255, 250.0f / 255, 1};
    static constexpr engine::Color SpringGreen{0.0f / 255, 255.0f / 255, 127.0f / 255, 1};
    // All three channels differ: 4 + (70 - 130) / 110 = 3.455 gives hue 0.576, saturation is 110 /
    // 180 = 0.611 and value 180 / 255 = 0.706.
    static constexpr engine::Color SteelBlue{70.0f / 255, 130.0f / 255, 180.0f / 255, 1};
    static constexpr engine::Color Tan{210.0f / 255, 180.0f / 255, 140.0f / 255, 1};
    static constexpr engine::Color Teal{0.0f / 255, 128.0f / 255, 128.0f / 255, 1};
    static constexpr engine::Color Thistle{216.0f / 255, 191.0f / 255, 216.0f / 255, 1};
    static constexpr engine::Color Tomato{255.0f / 255, 99.0f / 255, 71.0f / 255, 1};
    static constexpr engine::Color Turquoise{64.0f / 255, 224.0f / 255, 208.0f / 255, 1};
    static constexpr engine::Color Violet{238.0f / 255, 130.0f / 255, 238.0f / 255, 1};
    static constexpr engine::Color Wheat{245.0f / 255, 222.0f / 255, 179.0f / 255, 1};
    // Doubles as the fallback of GetColorAt, so getting White back does not prove that the index
    // was 136; TryGetColorAt tells the cases apart. Multiply by White keeps the original, but Tint
    // with it gives a grey, since White has saturation 0.
    static constexpr engine::Color White{255.0f / 255, 255.0f / 255, 255.0f / 255, 1};
    static constexpr engine::Color WhiteSmoke{245.0f / 255, 245.0f / 255, 245.0f / 255, 1};
    static constexpr engine::Color Yellow{255.0f / 255, 255.0f / 255, 0.0f / 255, 1};
    // The last valid index, kColorCount - 1. A colour appended after it would leave all existing
    // indexes as they are, at the price of the alphabetical order.
    static constexpr engine::Color YellowGreen{154.0f / 255, 205.0f / 255, 50.0f / 255, 1};

    // The colour at index 0..139; White for any other index.
    static engine::Color GetColorAt(int index);
    // color = GetColorAt(index); true exactly for 0 <= index < 140.
    static bool TryGetColorAt(int index, engine::Color& color);
    // Picks an index, not a distinct colour: cyan and magenta each own two of the 140 indexes, so
    // either can come up through both of its names.
    static engine::Color RandomColor();
    // Each channel uniform in [min, max] of that channel, drawn red, green, blue, alpha.
    static engine::Color GetRandomColor(engine::Color min, engine::Color max);
    // Red, green and blue plus (minus) LIGHT_OFFSET, or plus offset; alpha kept.
    static engine::Color GetLighterColor(engine::Color color);
    // Undoes GetLighterColor up to float rounding, because neither clamps. Darkening Black gives
    // -0.0625 in red, green and blue, and lightening that returns to 0.
    static engine::Color GetDarkerColor(engine::Color color);
    // offset is on the 0..1 scale, not in bytes, and may be negative. Adding the same amount to
    // all three channels keeps their differences, so hue stays but saturation changes.
    static engine::Color GetColorWithBrightnessOffset(engine::Color color, float offset);
    // originalColor moved towards the mode's blend colour by clamp01(lerpAmount):
    //   Tint: the target's hue and saturation at value original.v * target.v, alpha the product;
    //   Multiply / Add: channel by channel, alpha included (Add unclamped); Replace: the target;
    //   ReplaceKeepAlpha: the target's red, green and blue with the original alpha; any other: white.
    static engine::Color Colorize(engine::Color originalColor, engine::Color targetColor, ColoringMode coloringMode,
                                  float lerpAmount = 1);

    // Hue, saturation and value (each 0..1) and back; HSVToRGB leaves values above 1 as they are.
    static void RGBToHSV(engine::Color c, float& h, float& s, float& v);
    // h may lie outside 0..1 and wraps round: 1.25 falls in the same sector as 0.25. Alpha is
    // always 1 in the result, so a caller that needs another alpha must set it afterwards, as
    // Colorize does for Tint.
    static engine::Color HSVToRGB(float h, float s, float v);

private:
    // Position in this list is the public index, so inserting, removing or reordering entries
    // changes what stored indexes mean. More entries than kColorCount do not compile, but fewer
    // can: the tail would then hold value-initialised colours that GetColorAt returns as if they
    // were real. It stands after the constants because its initialiser reads them.
    static constexpr std::array<engine::Color, kColorCount> kColors{{
        AliceBlue,
        AntiqueWhite,
        Aqua,
        Aquamarine,
        Azure,
        Beige,
        Bisque,
        Black,
        BlanchedAlmond,
        Blue,
        BlueViolet,
        Brown,
        Burlywood,
        CadetBlue,
        Chartreuse,
        Chocolate,
        Coral,
        CornflowerBlue,
        Cornsilk,
        Crimson,
        Cyan,
        DarkBlue,
        DarkCyan,
        DarkGoldenrod,
        DarkGray,
        DarkGreen,
        DarkKhaki,
        DarkMagenta,
        DarkOliveGreen,
        DarkOrange,
        DarkOrchid,
        DarkRed,
        DarkSalmon,
        DarkSeaGreen,
        DarkSlateBlue,
        DarkSlateGray,
        DarkTurquoise,
        DarkViolet,
        DeepPink,
        DeepSkyBlue,
        DimGray,
        DodgerBlue,
        FireBrick,
        FloralWhite,
        ForestGreen,
        Fuchsia,
        Gainsboro,
        GhostWhite,
        Gold,
        Goldenrod,
        Gray,
        Green,
        GreenYellow,
        Honeydew,
        HotPink,
        IndianRed,
        Indigo,
        Ivory,
        Khaki,
        Lavender,
        Lavenderblush,
        LawnGreen,
        LemonChiffon,
        LightBlue,
        LightCoral,
        LightCyan,
        LightGoldenodYellow,
        LightGray,
        LightGreen,
        LightPink,
        LightSalmon,
        LightSeaGreen,
        LightSkyBlue,
        LightSlateGray,
        LightSteelBlue,
        LightYellow,
        Lime,
        LimeGreen,
        Linen,
        Magenta,
        Maroon,
        MediumAquamarine,
        MediumBlue,
        MediumOrchid,
        MediumPurple,
        MediumSeaGreen,
        MediumSlateBlue,
        MediumSpringGreen,
        MediumTurquoise,
        MediumVioletRed,
        MidnightBlue,
        Mintcream,
        MistyRose,
        Moccasin,
        NavajoWhite,
        Navy,
        OldLace,
        Olive,
        Olivedrab,
        Orange,
        Orangered,
        Orchid,
        PaleGoldenrod,
        PaleGreen,
        PaleTurquoise,
        PaleVioletred,
        PapayaWhip,
        PeachPuff,
        Peru,
        Pink,
        Plum,
        PowderBlue,
        Purple,
        Red,
        RosyBrown,
        RoyalBlue,
        SaddleBrown,
        Salmon,
        SandyBrown,
        SeaGreen,
        Seashell,
        Sienna,
        Silver,
        SkyBlue,
        SlateBlue,
        SlateGray,
        Snow,
        SpringGreen,
        SteelBlue,
        Tan,
        Teal,
        Thistle,
        Tomato,
        Turquoise,
        Violet,
        Wheat,
        White,
        WhiteSmoke,
        Yellow,
        YellowGreen}};
};

}  // namespace Framework
