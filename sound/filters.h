#pragma once
// Filters for shaping noise and tone: one-pole, biquad (the usual cookbook shapes) and a
// state-variable filter whose cutoff may move every sample.

namespace sound {

class OnePole {
 public:
  explicit OnePole(double cutoff_hz);
  void set_cutoff(double cutoff_hz);
  float lowpass(float x);
  float highpass(float x) { return x - lowpass(x); }

 private:
  double a_, z_ = 0;
};

class Biquad {
 public:
  static Biquad lowpass(double hz, double q = 0.7071);
  static Biquad highpass(double hz, double q = 0.7071);
  static Biquad bandpass(double hz, double q);  // 0 dB at the centre
  static Biquad peaking(double hz, double q, double gain_db);
  float process(float x);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_;
  double z1_ = 0, z2_ = 0;
};

// Trapezoidal state-variable filter: stable under fast cutoff sweeps.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  Svf(double cutoff_hz, double q);
  void set(double cutoff_hz, double q);
  Out process(float x);

 private:
  double g_ = 0, k_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

}  // namespace sound
