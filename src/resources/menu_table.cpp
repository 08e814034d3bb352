// Menu "M" and the accelerator table "M".
#include "resources/templates.h"

namespace tw::res {

namespace {

using K = MenuItem::Kind;

constexpr MenuItem kFileItems[] = {
    {K::kCommand, "&Browse for student scores", 306},
    {K::kCommand, "&Record scores\tAlt-R", 305},
    {K::kSeparator, "", 0},
    {K::kCommand, "&Delete student", 310},
    {K::kSeparator, "", 0},
    {K::kCommand, "&Print\tAlt-P", 303},
    {K::kSeparator, "", 0},
    {K::kCommand, "E&xit", 350},
};

// Four columns, beginning at "70", "80", "90" and "100".
constexpr MenuItem kExpectedPercentItems[] = {
    {K::kCommand, "70", 470},
    {K::kCommand, "71", 471},
    {K::kCommand, "72", 472},
    {K::kCommand, "73", 473},
    {K::kCommand, "74", 474},
    {K::kCommand, "75", 475},
    {K::kCommand, "76", 476},
    {K::kCommand, "77", 477},
    {K::kCommand, "78", 478},
    {K::kCommand, "79", 479},
    {K::kCommand, "80", 480, true},
    {K::kCommand, "81", 481},
    {K::kCommand, "82", 482},
    {K::kCommand, "83", 483},
    {K::kCommand, "84", 484},
    {K::kCommand, "85", 485},
    {K::kCommand, "86", 486},
    {K::kCommand, "87", 487},
    {K::kCommand, "88", 488},
    {K::kCommand, "89", 489},
    {K::kCommand, "90", 490, true},
    {K::kCommand, "91", 491},
    {K::kCommand, "92", 492},
    {K::kCommand, "93", 493},
    {K::kCommand, "94", 494},
    {K::kCommand, "95", 495},
    {K::kCommand, "96", 496},
    {K::kCommand, "97", 497},
    {K::kCommand, "98", 498},
    {K::kCommand, "99", 499},
    {K::kCommand, "100", kExpectedPercent100Command, true},
};

constexpr MenuItem kExpectedLevelItems[] = {
    {K::kCommand, "&0", 450},
    {K::kCommand, "&1", 451},
    {K::kCommand, "&2", 452},
    {K::kCommand, "&3", 453},
    {K::kCommand, "&4", 454},
    {K::kCommand, "&5", 455},
    {K::kCommand, "&6", 456},
    {K::kCommand, "&7", 457},
    {K::kCommand, "&8", 458},
    {K::kCommand, "&9", 459},
};

constexpr MenuItem kOptionsItems[] = {
    {K::kCommand, "&Vorendale Score Processor\tAlt-L", kVorendaleModeCommand},
    {K::kCommand, "&Quillfen Score Processor\tAlt-Q", kQuillfenModeCommand},
    {K::kSeparator, "", 0},
    {K::kPopup, "E&xpected percent - Vorendale", 0, false, kExpectedPercentItems},  // position 3
    {K::kPopup, "&Expected level - Quillfen", 0, false, kExpectedLevelItems},       // position 4
};

constexpr MenuItem kUpdateItems[] = {
    {K::kCommand, "&Give update directories...", 103},
    {K::kSeparator, "", 0},
    {K::kCommand, "&Automatic update when record (ON/OFF)", 104},
    {K::kCommand, "&Insert-disk voice when update (ON/OFF)", 105},
    {K::kCommand, "&Check for command.com when update (ON/OFF)", 106},
    {K::kCommand, "&See if disk empty when update (ON/OFF)", 108},
    {K::kCommand, "&Erase name/score files when update (ON/OFF)", 107},
    {K::kSeparator, "", 0},
    {K::kCommand, "&Update student disks now w/o recording", 340},
};

constexpr MenuItem kTimerItems[] = {
    {K::kCommand, "&Set Vorendale oral exam timer...", 111},
    {K::kCommand, "&Begin timer without recording scores\tAlt-B", 112},
    {K::kCommand, "&Cancel timer", 113},
};

constexpr MenuItem kHelpItems[] = {
    {K::kCommand, "&How to use Tallwick...", 204},
    {K::kSeparator, "", 0},
    {K::kCommand, "&Update this program from the Web", 997},
    {K::kSeparator, "", 0},
    {K::kCommand, "&About...", 999},
};

constexpr MenuItem kMenuBar[] = {
    {K::kPopup, "&File", 0, false, kFileItems},
    {K::kPopup, "&Options", 0, false, kOptionsItems},
    {K::kPopup, "&Update", 0, false, kUpdateItems},
    {K::kPopup, "&Timer", 0, false, kTimerItems},
    {K::kPopup, "&Help", 0, false, kHelpItems},
};

using A = Accelerator::Key;

// None of these flashes the menu bar: an accelerator sends its command and nothing else.
constexpr Accelerator kAccelerators[] = {
    {A::kAltLetter, kVorendaleModeLetter, kVorendaleModeCommand},
    {A::kAltLetter, kQuillfenModeLetter, kQuillfenModeCommand},
    {A::kEscape, 0, 998},
    {A::kAltLetter, 'v', 500},
    {A::kAltLetter, 'b', 112},
    {A::kAltLetter, 'p', 303},
    {A::kAltLetter, 'r', 305},
    {A::kAltLetter, 's', 401},
    {A::kAltLetter, 'd', 402},
    {A::kAltLetter, 'a', 403},
    {A::kAltLetter, 'c', 404},
    {A::kAltLetter, 'e', 405},
    {A::kAltLetter, 'n', 406},
    {A::kF1, 0, 204},
    {A::kTab, 0, 99},
    {A::kShiftTab, 0, 98},
};

}  // namespace

std::span<const MenuItem> MainMenu() { return kMenuBar; }
std::span<const Accelerator> MainAccelerators() { return kAccelerators; }

}  // namespace tw::res
