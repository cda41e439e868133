// The player's sort-mode settings, kept as single preference values and read when pieces are
// drawn. The settings popup writes them; the sort scene picks a change up at its next level or
// through SortController::RefreshSymbols.
#pragma once

namespace rb {

struct SortSettings {
  // 1: every piece also shows its colour's symbol, 0: colour only. On when the key is absent,
  // so the puzzle can be solved without telling colours apart from the first level.
  static constexpr const char* kSymbolsKey = "SortSymbols";
  static constexpr bool kSymbolsDefault = true;

  static bool ShowSymbols();
  static void SetShowSymbols(bool on);  // written and flushed at once
};

}  // namespace rb
