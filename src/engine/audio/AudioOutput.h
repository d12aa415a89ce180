#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace tarnhill {

/// The sound card, through OpenAL. A channel plays one clip.
class AudioOutput {
public:
    using Channel = unsigned;

    struct Mix {
        float gain = 0;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        Vec3 direction;  ///< To the sound, in the listener's frame; zero for one that is heard from everywhere.
    };

    /// Null when the machine has no sound card.
    static std::unique_ptr<AudioOutput> OpenDefault();
    /// An output that plays into `Render` rather than a loudspeaker.
    static std::unique_ptr<AudioOutput> OpenLoopback();
    ~AudioOutput();

    /// 0 when every channel is taken.
    Channel Open(const AudioClipPtr& clip, float startSeconds, const Mix& mix);
    void Adjust(Channel channel, const Mix& mix);
    void Close(Channel channel);
    /// The next frames of a loopback output, left and right in turn.
    std::vector<float> Render(int frames);

private:
    struct Card;
    explicit AudioOutput(std::unique_ptr<Card> opened);
    static std::unique_ptr<AudioOutput> Start(Card card, const int* attributes);
    unsigned BufferOf(const AudioClipPtr& clip);

    std::unique_ptr<Card> card;
    std::map<AudioClipPtr, unsigned> buffers;
};

}  // namespace tarnhill
