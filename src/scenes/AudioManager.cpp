/*
 * Plays music, sound effects and voice through three audio sources. Music runs as one task at a
 * time on the coroutine worker: a new request or a stop replaces it and begins by fading out what
 * is playing. Effects either play at once, wait in a parallel task for their clip, or queue on a
 * numbered channel where each waits for the one before. Update drives all of these tasks, and
 * Awake must have made the sources before anything can sound.
 */
#include "scenes/AudioManager.h"

#include "assets/QxAssetManager.h"
#include "core/QxWaitForSeconds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Values are limited to 0 to 1, so 1.7 becomes 1. NaN and both infinities become 0, as clamp alone
// would let NaN through.
float ClampVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

AudioManager::ClipLoader ManagedClips() {
    return [](const std::string& path) { return QxAssetManager::Instance()->LoadObjectAsync<engine::AudioClip>(path); };
}

std::shared_ptr<engine::AudioClip> ClipOf(const QxAssetRequestPtr& request) {
    return request ? request->GetAsset<engine::AudioClip>() : nullptr;
}

} // namespace

AudioManager::AudioManager() : loader_(ManagedClips()) {}

AudioManager::~AudioManager() = default;

void AudioManager::Awake() {
    engine::GameObject* child = engine::GameObject::Create("Source", &GetTransform());
    bgmSource_ = child->AddComponent<engine::AudioSource>();
    sfxSource_ = child->AddComponent<engine::AudioSource>();
    voiceSource_ = GetGameObject().AddComponent<engine::AudioSource>();
}

void AudioManager::Update() { coroutineWorker_.Update(); }

void AudioManager::OnDestroy() {
    // The channel entries were handed out by the worker, so they are dropped together with its
    // tasks.
    coroutineWorker_.Clear();
    audioChannel_.clear();
}

void AudioManager::SetVolume(AudioSourceType type, float volume) {
    const float clamped = ClampVolume(volume);
    switch (type) {
    case AudioSourceType::Bgm:
        // Remembered apart from the source, whose own volume moves during a fade. GetVolume
        // reports this value, and the fade puts it back when it ends.
        bgmVolume_ = clamped;
        if (auto* source = bgmSource_.Get()) source->SetVolume(clamped);
        break;
    case AudioSourceType::Sfx:
        if (auto* source = sfxSource_.Get()) source->SetVolume(clamped);
        break;
    case AudioSourceType::Voice:
        if (auto* source = voiceSource_.Get()) source->SetVolume(clamped);
        break;
    }
}

float AudioManager::GetVolume(AudioSourceType type) const {
    switch (type) {
    case AudioSourceType::Bgm:
        return bgmVolume_;
    case AudioSourceType::Sfx:
        return sfxSource_ ? sfxSource_->Volume() : 0.0f;
    case AudioSourceType::Voice:
        return voiceSource_ ? voiceSource_->Volume() : 0.0f;
    }
    return 0.0f;
}

void AudioManager::PlayBgm(const std::string& path) {
    if (path.empty()) return;
    engine::AudioSource* source = bgmSource_.Get();
    // The name is set as soon as music is asked for, so repeating the request during the fade of
    // the previous piece also stops here and does not restart the fade.
    if (source && source->IsPlaying() && bgmName_ == path) return;
    bgmName_ = path;
    // The effect channels are parallel nodes: only the music steps go.
    coroutineWorker_.ClearTask();
    coroutineWorker_ / RoutinePtr(coPlayLoop({path}));
}

void AudioManager::StopBgm() {
    // Forgotten, so that asking for the same music while it fades out starts
    // it again instead of taking the fading music for it.
    bgmName_.clear();
    coroutineWorker_.ClearTask();
    coroutineWorker_ / RoutinePtr(coPlayFadeOut());
}

void AudioManager::PlaySfx(const std::string& path, int channel, float volume) {
    // The first use of a channel makes its node; later effects are appended to the same node and
    // so run in order.
    auto [entry, made] = audioChannel_.try_emplace(channel);
    if (made) entry->second = coroutineWorker_.NewParalleledTask();
    entry->second / RoutinePtr(coPlaySfx(path, volume));
}

void AudioManager::PlaySfx(const std::string& path, float volume) {
    // The muted check also covers a missing source, which is why the source can be used below
    // without another test.
    if (path.empty() || EffectsMuted()) return;
    std::shared_ptr<engine::AudioClip> clip;
    if (TryLoadObject(path, clip)) {
        if (clip) sfxSource_->PlayOneShot(std::move(clip), volume);
        return;
    }
    // The tick is taken now, so that the time spent loading counts towards the lateness limit.
    coroutineWorker_ + RoutinePtr(coPlayOneShot(sfxSource_, engine::Time::TickCount(), path, volume));
}

void AudioManager::StopSfx() {
    if (auto* source = sfxSource_.Get()) source->Stop();
}

// An empty loader brings back the default one, so loader_ can always be called.
void AudioManager::SetClipLoader(ClipLoader loader) { loader_ = loader ? std::move(loader) : ManagedClips(); }

bool AudioManager::EffectsMuted() const {
    const engine::AudioSource* source = sfxSource_.Get();
    return !source || source->Volume() < MutedVolume;
}

QxAssetRequestPtr AudioManager::LoadObjectAsync(const std::string& path) { return loader_(path); }

bool AudioManager::TryLoadObject(const std::string& path, std::shared_ptr<engine::AudioClip>& clip) {
    QxAssetRequestPtr request = LoadObjectAsync(path);
    // A null request counts as answered: the result is true with no clip, and callers do not go on
    // waiting for it.
    if (request && !request->isDone()) return false;
    clip = ClipOf(request);
    return true;
}

Task AudioManager::coPlayLoop(std::vector<std::string> paths) {
    co_yield coPlayFadeOut();
    if (paths.empty()) co_return;
    // The list wraps around: two paths play as 0, 1, 0, 1, and a single path repeats itself.
    for (std::size_t next = 0;; next = (next + 1) % paths.size()) {
        QxAssetRequestPtr request = LoadObjectAsync(paths[next]);
        if (request) {
            RoutinePtr arrival = request;
            co_yield arrival;
        }
        std::shared_ptr<engine::AudioClip> clip = ClipOf(request);
        engine::AudioSource* source = bgmSource_.Get();
        if (!clip || !source) {
            // Gives up the frame before trying the next path. Without this, a list of clips that
            // fail at once would loop forever inside one step.
            co_yield nullptr;
            continue;
        }
        source->clip = std::move(clip);
        // Looping is left to this task, which must see the clip end to move on to the next path.
        source->loop = false;
        source->Play();
        // The wait that follows also holds while the source is inactive, so disabling the object
        // does not skip to the next piece. It ends when the source is gone.
        co_yield nullptr;
        while ((source = bgmSource_.Get()) && (!source->IsActiveAndEnabled() || source->IsPlaying())) co_yield nullptr;
    }
}

Task AudioManager::coPlayFadeOut() {
    engine::AudioSource* source = bgmSource_.Get();
    if (!source || !source->IsPlaying()) co_return;
    const float from = source->Volume();
    // A source already below the muted level skips the fade and is stopped directly.
    if (from >= MutedVolume) {
        // The first step already counts the frame it runs in.
        float elapsed = engine::Time::DeltaTime();
        while (elapsed < FadeOutSeconds) {
            source->SetVolume(from + (MutedVolume - from) * elapsed);
            co_yield nullptr;
            // Fetched again after each yield, since the source may have been destroyed in between.
            source = bgmSource_.Get();
            if (!source) co_return;
            elapsed += engine::Time::DeltaTime();
        }
    }
    // Stopped before the volume goes back up, or the end of the old music would be heard at full
    // level. Without the restore the next piece would start faded.
    source->Stop();
    source->SetVolume(bgmVolume_);
}

Task AudioManager::coPlaySfx(std::string path, float volume) {
    // Tested when the effect's turn comes, not when it was asked for, so effects still queued when
    // the sound is muted are skipped.
    if (path.empty() || EffectsMuted()) co_return;
    std::shared_ptr<engine::AudioClip> clip;
    if (TryLoadObject(path, clip)) {
        if (clip) sfxSource_->PlayOneShot(clip, volume);
    } else {
        // Loading gets its own task, and its result supplies the length to wait for. A shot that
        // gave up leaves no clip, and the channel moves on at once.
        RoutinePtr shot = coPlayOneShot(sfxSource_, engine::Time::TickCount(), path, volume);
        co_yield shot;
        clip = QxCoroutine::GetResult<std::shared_ptr<engine::AudioClip>>(shot);
    }
    if (!clip) co_return;
    // The channel's next effect waits for this one to be over.
    co_yield QxWaitForSeconds(clip->Length());
}

Task AudioManager::coPlayOneShot(engine::Ref<engine::AudioSource> source, std::uint32_t startTick, std::string path,
                                 float volume) {
    QxAssetRequestPtr request = LoadObjectAsync(path);
    // The limit applies only while the clip is pending; one that is ready when looked at is
    // played. Giving up returns no result.
    while (request && !request->isDone()) {
        // The tick count wraps; the unsigned difference does not mind.
        if (std::uint32_t(engine::Time::TickCount() - startTick) > LateEffectMilliseconds) co_return;
        co_yield nullptr;
    }
    std::shared_ptr<engine::AudioClip> clip = ClipOf(request);
    if (!clip) co_return;
    if (auto* target = source.Get()) target->PlayOneShot(clip, volume);
    // Returned even if the source has gone, so a channel still waits out the clip's length.
    co_yield QxCoroutine::Return(clip);
}

} // namespace game
