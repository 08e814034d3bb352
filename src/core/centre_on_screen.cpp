#include "core/centre_on_screen.h"

#include <map>

#include "core/program_state.h"
#include "win/window_engine.h"

namespace tw {

namespace {

// Dialog units become pixels through the average character size of the template's font: a
// horizontal unit is a quarter of the width, a vertical one an eighth of the height. Both
// templates use 10-point fonts, whose average character is taken as 7 by 16 pixels (96 dpi). The
// size is that of the client area; the frame, caption and menu bar are left out.
constexpr int kCharWidth = 7;
constexpr int kCharHeight = 16;

std::map<win::Hwnd, PixelRect>& Places() {
  static std::map<win::Hwnd, PixelRect> places;
  return places;
}

}  // namespace

PixelRect PixelSizeOf(const res::DialogTemplate& layout) {
  return PixelRect{0, 0, layout.width * kCharWidth / 4, layout.height * kCharHeight / 8};
}

PixelRect CentredOn(int screen_width, int screen_height, int width, int height) {
  // Integer division rounds towards zero, also for a negative difference.
  return PixelRect{(screen_width - width) / 2, (screen_height - height) / 2, width, height};
}

void CentreOnScreen(win::Hwnd window) {
  const win::Window* w = win::GetWindow(window);
  if (!w || !w->layout) return;
  std::erase_if(Places(), [](const auto& entry) { return !win::GetWindow(entry.first); });
  const PixelRect size = PixelSizeOf(*w->layout);
  Places()[window] =
      CentredOn(State().screen_width, State().screen_height, size.width, size.height);
}

std::optional<PixelRect> PlaceOnScreen(win::Hwnd window) {
  const auto it = Places().find(window);
  if (it == Places().end() || !win::GetWindow(window)) return std::nullopt;
  return it->second;
}

}  // namespace tw
