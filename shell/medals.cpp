// The medal panel of screens 5 to 29: each medal shows its earned or its not-earned look.
#include <array>

#include "shell/elements.h"
#include "shell/main.h"

namespace shell {

namespace {

struct Medal {
  const char* earned;
  const char* not_earned;
};

constexpr Medal kTotal1{"fiftyd", "fiftynd"}, kTotal2{"hundredd", "hundrednd"},
    kTotal3{"twod", "twond"}, kTotal4{"threed", "threend"}, kMiniWon{"minid1", "minind1"},
    kMiniOpen{"minid", "minind"}, kLevel5{"fived", "fivend"}, kLevel14{"tend", "tennd"},
    kLevel15{"fifteend", "fifteennd"}, kLevel20{"alld", "allnd"};

// The total medals a total earns: each range brings the lower steps with it, and a
// total on a shared bound belongs to the lower range.
int total_steps(uint32_t total) {
  if (total < 50000) return 0;
  if (total <= 100000) return 1;
  if (total <= 200000) return 2;
  if (total <= 300000) return 3;
  return 4;
}

}  // namespace

void Main::show_medals() {
  for (const Medal& m : {kTotal1, kTotal2, kTotal4, kTotal3, kMiniWon, kMiniOpen, kLevel5, kLevel14,
                         kLevel15, kLevel20})
    set_shown(el(m.earned), false);
  auto earn = [this](const Medal& m) {
    set_shown(el(m.earned), true);
    set_shown(el(m.not_earned), false);
  };
  if (best(5) >= 1) {
    earn(kLevel5);
    earn(kMiniOpen);
  }
  if (best(14) >= 1) earn(kLevel14);
  if (best(15) >= 1) earn(kLevel15);
  if (best(20) >= 1) earn(kLevel20);
  const std::array<Medal, 4> steps{kTotal1, kTotal2, kTotal3, kTotal4};
  for (int i = 0; i < total_steps(playerscore1); ++i) earn(steps[size_t(i)]);
  const auto mib = savedscore->get("mib");
  if (mib && mib->is_boolean() && mib->get<bool>()) earn(kMiniWon);
}

}  // namespace shell
