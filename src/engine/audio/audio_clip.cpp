/*
 * Turns a clip's YAML score into shared samples, which start rendering at load when a device is
 * open, and otherwise when the mixer first needs them.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/json/json.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::Engine {

float AudioClip::Length() const {
    return _samples ? _samples->GetScore().Seconds() : 0;
}

void AudioClip::Load(const std::string& bytes, const std::string& file) {
    Score score;
    Assets::ReadContent(Reflect(score), Json::ParseYaml(bytes, file), file);
    // A voice that still plays the earlier samples keeps them alive through its own pointer.
    _samples = std::make_shared<ClipSamples>(std::move(score));
    if (Runtime::Get<AudioMixer>().HasDevice())
        _samples->Prepare();
}

} // namespace Velkaro::Engine
