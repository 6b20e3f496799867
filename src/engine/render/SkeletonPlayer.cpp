/*
 * Poses a skeleton's bones from the clips on the numbered tracks and draws their sprites. Play
 * fills a track, OnFrame advances its time and then runs the callbacks of clips that reached their
 * end, and Draw uses those times to place each bone. Tracks point at clips inside the skeleton,
 * which the shared pointer keeps alive.
 */
#include "engine/render/SkeletonPlayer.h"

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const Skeleton> skeleton)
    : _skeleton(std::move(skeleton)) {}

bool SkeletonPlayer::HasClip(std::string_view name) const {
    return _skeleton && _skeleton->FindClip(name) != nullptr;
}

SkeletonPlayer::PlayId SkeletonPlayer::Play(int track, std::string_view clip, bool loop,
                                            Callback<> onComplete) {
    if (!HasClip(clip)) {
        Log::Error("The skeleton of '{}' has no clip '{}'.", Owner().Path(), clip);
        return NoPlay;
    }
    // Counted up first, so the first id is 1 and not NoPlay.
    _tracks[track] = {++_lastId, _skeleton->FindClip(clip), loop, std::move(onComplete)};
    return _lastId;
}

SkeletonPlayer::PlayId SkeletonPlayer::Current(int track) const {
    const auto found = _tracks.find(track);
    return found != _tracks.end() ? found->second.id : NoPlay;
}

void SkeletonPlayer::Draw(DrawList& list, float opacity) {
    if (!_skeleton) {
        return;
    }
    const Paint base = MakePaint(opacity);
    const PlacedBone origin = PlaceOrigin(base.color.a);
    const std::vector<Skeleton::Bone>& bones = _skeleton->bones;
    _placed.clear();
    for (auto bone = bones.begin(); bone != bones.end(); ++bone) {
        // Only bones before this one are searched, since only they are placed; a parent that is
        // not among them falls back to the origin.
        const auto found =
            std::ranges::find(bones.begin(), bone, bone->parent, &Skeleton::Bone::name);
        const PlacedBone parent = found != bone ? _placed[found - bones.begin()] : origin;
        const Pose pose = PoseOf(*bone);
        const PlacedBone& placed = _placed.emplace_back(
            PlacedBone{parent.toWorld * Affine::From(pose.position, pose.rotation, pose.scale),
                       parent.alpha * pose.alpha});
        if (const Sprite& sprite = bone->sprite) {
            Paint paint = base;
            // The placed alpha already holds the base alpha, which came in through the origin, so
            // it replaces that alpha instead of multiplying it again.
            paint.color = base.color.WithAlpha(placed.alpha) * bone->color;
            paint.additive = base.additive || bone->additive;
            const Vec2 size = bone->size != Vec2{} ? bone->size : sprite.Size();
            list.AddSprite(placed.toWorld, sprite, sprite.RectAroundPivot(size), paint, 1);
        }
    }
}

void SkeletonPlayer::OnFrame() {
    if (frozen) {
        return;
    }
    std::vector<std::pair<int, Track>> completed;
    for (auto& [number, track] : _tracks) {
        if (track.isFinished) {
            continue;
        }
        const float duration = track.clip->duration;
        track.time += realTime ? Time::RealDelta() : Time::Delta();
        if (track.time >= duration) {
            track.isFinished = !track.loop;
            // A clip of zero length cannot be wrapped, so it stays at 0 and, when looped,
            // completes on each frame.
            track.time = track.loop && duration > 0 ? Repeat(track.time, duration) : duration;
            completed.emplace_back(number, track);
        }
    }
    // A callback may play or clear any track.
    for (const auto& [number, track] : completed) {
        // The id differs if an earlier callback replaced or cleared this track.
        if (Current(number) == track.id && track.onComplete) {
            track.onComplete();
        }
    }
}

SkeletonPlayer::PlacedBone SkeletonPlayer::PlaceOrigin(float alpha) const {
    const Rect rect = GetTransform().LocalRect();
    // A rectangle of 800 by 600 with a size of 400 by 300 gives a scale of 2 both ways.
    const Vec2 scale = _skeleton->size != Vec2{} ? rect.Size() / _skeleton->size : Vec2{1, 1};
    return {GetTransform().LocalToWorld() * Affine::From(rect.Centre(), 0, scale), alpha};
}

Pose SkeletonPlayer::PoseOf(const Skeleton::Bone& bone) const {
    Pose pose{bone.position, bone.rotation, bone.scale, bone.alpha};
    for (const auto& [number, track] : _tracks) {
        const auto& motions = track.clip->bones;
        if (const auto motion = motions.find(bone.name); motion != motions.end()) {
            // The map runs from the lowest track number up, and each motion starts from the pose
            // that the last one left.
            pose = motion->second.Apply(pose, track.time);
        }
    }
    return pose;
}

} // namespace engine
