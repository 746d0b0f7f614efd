// The silent backend: every voice is accepted and nothing sounds. All state and positions
// live in the engine's bookkeeping, so a headless run behaves exactly as one with a device.
#include "engine/audio/audio_backend.h"

namespace hw {

namespace {

class SilentBackend : public AudioBackend {
 public:
  std::string name() const override { return "silent"; }
  VoiceHandle start(const AudioClip&, double, bool, float) override { return ++last_; }
  void set_gain(VoiceHandle, float) override {}
  void stop(VoiceHandle) override {}
  void finish(VoiceHandle) override {}

 private:
  VoiceHandle last_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> make_silent_backend() { return std::make_unique<SilentBackend>(); }

}  // namespace hw
