/*
 * Plays voices through the page's Web Audio nodes. open() makes the audio context and keeps it in
 * Module.blockpaintSound, with a map of buffers and one of voices; the other JavaScript functions
 * use that object without checking for it, so a successful open() has to come first. apply() then
 * carries out each batch of changes, with bufferOf() giving a starting voice the page's copy of
 * its clip.
 */
#include "engine/backend/web/web_audio.h"

#include <emscripten.h>

#include <algorithm>

namespace engine::web {

namespace {

// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(int, openContext, (), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  try {
    const context = new Context();
    if (context.state === "suspended") context.resume();
    Module.blockpaintSound = { context : context, buffers : new Map(), voices : new Map() };
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, closeContext, (), {
  Module.blockpaintSound.context.close();
  delete Module.blockpaintSound;
});

// samples is a byte address while HEAPF32 counts in floats, hence the shift by 2: address 4096 is
// index 1024. copyToChannel copies, so the clip's own memory may go afterwards.
EM_JS(void, makeBuffer, (int id, const float* samples, int count, int rate), {
  const sound = Module.blockpaintSound;
  const buffer = sound.context.createBuffer(1, count, rate);
  buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
  sound.buffers.set(id, buffer);
});

EM_JS(void, forgetBuffer, (int id), { Module.blockpaintSound.buffers.delete(id); });

EM_JS(void, startVoice, (double id, int buffer, double fromSeconds, int loop, float volume), {
  const sound = Module.blockpaintSound;
  const node = sound.context.createBufferSource();
  node.buffer = sound.buffers.get(buffer);
  node.loop = loop !== 0;
  const gain = sound.context.createGain();
  gain.gain.value = volume;
  node.connect(gain);
  gain.connect(sound.context.destination);
  const voice = { node : node, gain : gain };
  node.onended = function() {
    gain.disconnect();
    // This runs after stop() as well as at the natural end, so stopVoice leaves the map alone. The
    // comparison keeps a newer voice that has taken the same id.
    if (sound.voices.get(id) === voice) sound.voices.delete(id);
  };
  sound.voices.set(id, voice);
  node.start(0, fromSeconds);
});

EM_JS(void, stopVoice, (double id), {
  const voice = Module.blockpaintSound.voices.get(id);
  if (voice) voice.node.stop();
});

EM_JS(void, setVoiceVolume, (double id, float volume), {
  const voice = Module.blockpaintSound.voices.get(id);
  if (voice) voice.gain.gain.value = volume;
});
// clang-format on

}  // namespace

OpenedPlayer WebAudioPlayer::open() {
  if (openContext() == 0) return {nullptr, "sound: off, the browser offers no audio"};
  return {std::unique_ptr<WebAudioPlayer>(new WebAudioPlayer), ""};
}

// Only open() constructs a player, and only once openContext() has succeeded, so there is a
// context to close.
WebAudioPlayer::~WebAudioPlayer() { closeContext(); }

int WebAudioPlayer::bufferOf(const AudioClipPtr& clip) {
  std::erase_if(buffers_, [](const Buffer& b) {
    if (!b.clip.expired()) return false;
    forgetBuffer(b.id);
    return true;
  });
  for (const Buffer& b : buffers_) {
    if (b.clip.lock() == clip) return b.id;
  }
  int id = nextBuffer_++;
  makeBuffer(id, clip->samples.data(), static_cast<int>(clip->samples.size()),
             AudioClip::kSampleRate);
  buffers_.push_back({clip, id});
  return id;
}

void WebAudioPlayer::apply(const VoiceChanges& changes) {
  // Stops go before starts, so an id in both lists ends its old voice and keeps the new one.
  for (VoiceId id : changes.stopped) stopVoice(static_cast<double>(id));
  for (const auto& [id, volume] : changes.volumes) setVoiceVolume(static_cast<double>(id), volume);
  for (const VoiceChanges::Start& start : changes.started) {
    if (!start.clip || start.clip->samples.empty()) continue;
    auto length = static_cast<std::int64_t>(start.clip->samples.size());
    // A loop wraps round: with 1000 samples, fromSample 2500 starts at 500, while a one-shot at
    // 2500 is skipped.
    std::int64_t from = start.loop ? start.fromSample % length : start.fromSample;
    if (from >= length) continue;  // a one-shot heard out before the page could play it
    startVoice(static_cast<double>(start.id), bufferOf(start.clip),
               static_cast<double>(from) / AudioClip::kSampleRate, start.loop ? 1 : 0,
               start.volume);
  }
}

}  // namespace engine::web
