// Each level's room measured once (at 1x, with the HUD in place) and shared by every test
// that judges rooms, since measuring all twenty takes seconds.
#pragma once

#include <map>
#include <vector>

#include "game_fixture.h"
#include "tools/room_check/room_measure.h"

namespace scenes {

inline const room_check::LevelReport& report_of(int level) {
  static room_check::RoomMeasure measure(testing::kAssets, BRAMBLE_EMOJI_DIR);
  static std::map<int, room_check::LevelReport> reports;
  auto it = reports.find(level);
  if (it == reports.end()) it = reports.emplace(level, measure.measure(level)).first;
  return it->second;
}

inline std::vector<room_check::Item> objects_of(const room_check::LevelReport& r) {
  std::vector<room_check::Item> out;
  for (const auto& it : r.items)
    if (!it.decoy) out.push_back(it);
  return out;
}

}  // namespace scenes
