/*
 * Computes the samples of the program's sounds from JSON figures, one clip per call. Both makers
 * turn the length in seconds into a whole number of samples, dropping any fraction, and then fill
 * the clip sample by sample. A missing figure makes at() throw before a clip is returned.
 */
#include "scenes/sounds.h"

#include <cmath>
#include <numbers>
#include <random>

namespace scenes {

namespace {
int sampleCount(double seconds) {
  return static_cast<int>(seconds * engine::AudioClip::kSampleRate);
}
}  // namespace

engine::AudioClipPtr makeClick(const nlohmann::json& p) {
  auto clip = std::make_shared<engine::AudioClip>();
  double frequency = p.at("frequency").get<double>();
  int n = sampleCount(p.at("seconds").get<double>());
  clip->samples.resize(n);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / engine::AudioClip::kSampleRate;
    // Falls from 1 at the first sample to about 0.0025 (e^-6) at the last, whatever the length, so
    // the click ends without a jump.
    double envelope = std::exp(-6.0 * i / n);
    clip->samples[i] =
        static_cast<float>(std::sin(2 * std::numbers::pi * frequency * t) * envelope);
  }
  return clip;
}

engine::AudioClipPtr makeScratch(const nlohmann::json& p) {
  auto clip = std::make_shared<engine::AudioClip>();
  int n = sampleCount(p.at("seconds").get<double>());
  clip->samples.resize(n);
  // The fixed seed gives the same noise each time the clip is made.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> noise(-1, 1);
  float low = 0;
  for (int i = 0; i < n; ++i) {
    low += (noise(random) - low) * 0.08f;  // brown-ish noise: soft, not hissing
    // A gentle swell twice a loop, zero at both ends so the loop has no click.
    double swell = std::sin(std::numbers::pi * 2 * i / n - std::numbers::pi / 2) * -0.5 + 0.5;
    clip->samples[i] = static_cast<float>(low * 3 * swell);
  }
  return clip;
}

}  // namespace scenes
