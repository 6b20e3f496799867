#pragma once

#include "engine/render/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/values/Affine.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Shows a skeleton in the interface and plays its clips, one at a time on each numbered track.
// Higher tracks are applied on top of lower ones; with no clip it shows the rest pose.
class SkeletonPlayer final : public Graphic {
public:
    // Tells one playing of a clip from every other.
    using PlayId = int;
    static constexpr PlayId NoPlay = 0;

    SkeletonPlayer() = default;
    explicit SkeletonPlayer(std::shared_ptr<const Skeleton> skeleton);

    // A clip for the owner to play when it has no other in mind; may be empty.
    std::string startingClip;
    bool realTime = false;
    // A frozen player shows its pose and does not advance.
    bool frozen = false;

    bool HasClip(std::string_view name) const;

    // Replaces what is on the track, whose callback is then never made. The clip shows from its
    // start at once, and holds its end unless it loops. `onComplete` runs each time that the end
    // is reached. An unknown clip is an error and gives NoPlay.
    PlayId Play(int track, std::string_view clip, bool loop = false, Callback<> onComplete = {});
    // What is on the track, finished or not; NoPlay when it is empty.
    PlayId Current(int track) const;
    // Back to the rest pose, without any callback.
    void ClearTracks() { _tracks.clear(); }

    void Draw(DrawList& list, float opacity) override;

private:
    struct Track {
        PlayId id = NoPlay;
        const Skeleton::Clip* clip = nullptr;
        bool loop = false;
        Callback<> onComplete;
        float time = 0;
        bool isFinished = false;
    };

    struct PlacedBone {
        Affine toWorld;
        float alpha = 1;
    };

    void OnFrame() override;
    PlacedBone PlaceOrigin(float alpha) const;
    Pose PoseOf(const Skeleton::Bone& bone) const;

    std::shared_ptr<const Skeleton> _skeleton;
    std::map<int, Track> _tracks;
    PlayId _lastId = NoPlay;
    std::vector<PlacedBone> _placed;
};

} // namespace engine
