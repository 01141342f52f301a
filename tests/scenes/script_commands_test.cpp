// Script mode's tap-clue and clues, run against the headless game.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "scenes/script_commands.h"

namespace scenes {
namespace {

using testing::GameTest;

// Feeds the script's input straight to the stage.
class StageDriver : public script::Driver {
 public:
  explicit StageDriver(rt::Stage& stage) : stage_(stage) {}
  void move(rt::Point p) override { stage_.pointer_move(p); }
  void press(rt::Point p) override { stage_.pointer_down(p); }
  void release(rt::Point p) override { stage_.pointer_up(p); }
  // Keys and screenshots report failure, so a command that came to depend on either would get an
  // error result here instead of passing unnoticed.
  script::Result key(const std::string&) override { return script::fail("no keys here"); }
  void focus_lost() override {}
  void focus_gained() override {}
  void quit() override {}
  void step(int ms) override { stage_.advance(ms); }
  void draw() override {}
  script::Result shot(const std::string&) override { return script::fail("no window"); }
  bool running() const override { return true; }

 private:
  // Held by reference, so the stage must outlive the driver; the fixture inherits its stage, which
  // is therefore built first and destroyed last.
  rt::Stage& stage_;
};

class ScriptCommands : public GameTest {
 protected:
  ScriptCommands() { add_script_commands(commands, scenes); }
  // Each call gets a fresh context, but the stage and driver behind it persist, so successive runs
  // act on the same game.
  script::Result run(const std::string& name, script::Args args = {}) {
    const auto* command = commands.find(name);
    EXPECT_TRUE(command) << name;
    script::Context context{stage, driver};
    return command->run(context, args);
  }
  script::Commands commands;
  StageDriver driver{stage};
};

TEST_F(ScriptCommands, CluesPrintsTheSlotsAndDashesForEmptyOnes) {
  // Must run before start(1), while no level is up.
  EXPECT_EQ(run("clues").error, "no level picture is shown");
  start(1);
  auto& s = scene();
  EXPECT_EQ(run("clues").note,
            s.slot_name(1) + " " + s.slot_name(2) + " " + s.slot_name(3) + " " + s.slot_name(4));
  // Four finds are refilled with new names and the last two are not, which leaves two of the four
  // slots as dashes.
  for (int i = 0; i < 6; ++i) find_any();
  const std::string dashed = run("clues").note;
  EXPECT_EQ(std::count(dashed.begin(), dashed.end(), '-'), 2) << dashed;
}

TEST_F(ScriptCommands, TapClueFindsTheListedObject) {
  start(1);
  // Read before the tap, because a find can put another name in the slot.
  const std::string name = scene().slot_name(3);
  const auto result = run("tap-clue", {"3"});
  EXPECT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.note, name);
  EXPECT_EQ(scene().objects_found, 1);
}

TEST_F(ScriptCommands, TapClueFailures) {
  EXPECT_EQ(run("tap-clue", {"1"}).error, "no level picture is shown");
  start(1);
  for (const char* bad : {"0", "5", "x"})
    EXPECT_EQ(run("tap-clue", {bad}).error, "K is a clue slot, 1 to 4") << bad;
  // Slot 1 gives up its first name and four refills, so the sixth tap meets an empty slot and the
  // count stays at 5.
  for (int i = 0; i < 5; ++i) run("tap-clue", {"1"});
  EXPECT_EQ(run("tap-clue", {"1"}).error, "clue slot 1 is empty");
  EXPECT_EQ(scene().objects_found, 5);
}

// No point of the element's box lies in the game area.
bool wholly_out_of_view(const rt::ElementPtr& el) {
  const rt::Affine m = el->global_transform();
  // Grown by the slop because taps just outside the box can also hit the element.
  const rt::Rect b = el->box.grown(el->hit_slop);
  // Samples a 9 by 9 grid; indexes 0 and 8 fall on the box's edges.
  for (int j = 0; j <= 8; ++j)
    for (int i = 0; i <= 8; ++i) {
      const rt::Point p = m.apply({b.x + b.w * i / 8, b.y + b.h * j / 8});
      if (p.x >= 0 && p.x < rt::kGameWidth && p.y >= 0 && p.y < rt::kGameHeight) return false;
    }
  return true;
}

TEST_F(ScriptCommands, TapClueFailsForAnObjectOutOfViewInTheZoomedPicture) {
  start(1);
  tap(main.el("zoom_btn"));
  // The bound is tested first, so slot 5 is never asked for; k ends at 5 if every object is partly
  // in view.
  int k = 1;
  while (k <= 4 && !wholly_out_of_view(object(scene().slot_name(k)))) ++k;
  ASSERT_LE(k, 4) << "no listed object out of view";  // the doubled room shows only its middle
  const auto result = run("tap-clue", {std::to_string(k)});
  EXPECT_EQ(result.error, "'" + scene().slot_name(k) + "' is not in view where a tap reaches it");
  EXPECT_EQ(scene().objects_found, 0);
}

}  // namespace
}  // namespace scenes
