// Window message, notification and flag numbers, as Windows numbers them, so that the window
// procedures read as they always have.
#pragma once

#include <cstdint>

namespace tw::win {

using Hwnd = int;  // 0 is no window
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

inline constexpr unsigned WM_CREATE = 0x0001;
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_SETFOCUS = 0x0007;
inline constexpr unsigned WM_KILLFOCUS = 0x0008;
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_QUIT = 0x0012;
inline constexpr unsigned WM_INITDIALOG = 0x0110;
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;
inline constexpr unsigned WM_TIMER = 0x0113;
inline constexpr unsigned WM_MENUSELECT = 0x011F;
inline constexpr unsigned WM_DROPFILES = 0x0233;
inline constexpr unsigned WM_USER = 0x0400;
inline constexpr unsigned kFirstRegisteredMessage = 0xC000;

inline constexpr unsigned SC_CLOSE = 0xF060;

// WM_COMMAND packs the command or control id in the low word of wParam and the notification code
// in the high word.
inline constexpr WParam MakeCommand(int id, int notification = 0) {
  return static_cast<WParam>((static_cast<unsigned>(id) & 0xFFFFu) |
                             ((static_cast<unsigned>(notification) & 0xFFFFu) << 16));
}
inline constexpr int CommandId(WParam w) { return static_cast<int>(w & 0xFFFFu); }
inline constexpr int NotifyCode(WParam w) { return static_cast<int>((w >> 16) & 0xFFFFu); }

// WM_MENUSELECT: wParam is the item (a command id, or a pop-up's handle) and lParam the flags.
inline constexpr unsigned MF_CHECKED = 0x0008;
inline constexpr unsigned MF_POPUP = 0x0010;
inline constexpr unsigned MF_HILITE = 0x0080;
inline constexpr unsigned MF_SEPARATOR = 0x0800;
inline constexpr unsigned kMenuClosedFlags = 0xFFFF;  // Windows sends all flag bits when a menu closes

// Control notifications (the high word of WM_COMMAND's wParam). An accelerator's command carries
// the code 1, a menu item's 0.
inline constexpr int BN_CLICKED = 0;
inline constexpr int kAcceleratorNotify = 1;
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_SETFOCUS = 3;
inline constexpr int CBN_KILLFOCUS = 4;
inline constexpr int CBN_EDITUPDATE = 6;
inline constexpr int CBN_CLOSEUP = 8;

// Message-box flags and answers.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_YESNOCANCEL = 0x0003;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_ICONSTOP = 0x0010;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONINFORMATION = 0x0040;
inline constexpr unsigned MB_BUTTONS_MASK = 0x000F;
inline constexpr unsigned MB_ICON_MASK = 0x00F0;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// sndPlaySound flags.
inline constexpr unsigned SND_ASYNC = 0x0001;
inline constexpr unsigned SND_NODEFAULT = 0x0002;

enum class Cursor { kArrow, kHourglass };

}  // namespace tw::win
