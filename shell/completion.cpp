// A won level: its best, the two counters, and the way back to the level map.
#include "shell/elements.h"
#include "shell/main.h"

namespace shell {

void Main::save_score(int level) {
  const double s = score;
  const bool timed = ROOT.GameMode == "HI";
  savedscore->set("lvl_num", whole_field("lvl_num").value_or(0) + 1);
  // An equal score is written again; a field that cannot be read counts as no best yet.
  const std::string field = "score" + std::to_string(level);
  if (timed && s >= double(best(level))) savedscore->set(field, int64_t(s));
  write_record();
  if (ROOT.level_num == level) ++ROOT.level_num;
  set_shown(el("pause_btn"), false);
  stage.go_to(4);
  close_pause_overlay();
  ROOT.Pause = false;
  if (timed && submit_score) submit_score(level, s);
}

}  // namespace shell
