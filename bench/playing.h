#pragma once
// How the benchmarks play: a tap where an element takes it, and a find of a listed object.
#include <stdexcept>
#include <string>

#include "runtime/stage.h"
#include "scenes/hidden_object_scene.h"

namespace bench {

inline void tap(rt::Stage& stage, const rt::ElementPtr& el, const std::string& what) {
  const auto p = el ? stage.tap_point(el) : std::nullopt;
  if (!p) throw std::runtime_error("cannot tap " + what);
  stage.pointer_down(*p);
  stage.pointer_up(*p);
}

// Finds a listed object: a tap where it shows, else (without drawn pixels a headless
// stage hits boxes, and a box may lie under another object's) its tap handler at once.
inline void find(rt::Stage& stage, scenes::HiddenObjectScene& scene, const std::string& name) {
  const auto object = stage.find("game")->find(name);
  if (!object) throw std::runtime_error("no object " + name);
  if (const auto p = stage.tap_point(object); p && stage.hit_test(*p) == object) {
    stage.pointer_down(*p);
    stage.pointer_up(*p);
  } else {
    scene.find_by_name({rt::EventType::Tap, object, object, {}});
  }
}

}  // namespace bench
