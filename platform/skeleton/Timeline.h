#pragma once

namespace skel {

class Skeleton;

// The kinds, numbered as the framework numbers them.
enum class TimelineKind {
    Rotate = 0, Translate, Scale, Shear, Attachment, Color, Deform, Event, DrawOrder,
    IkConstraint, TransformConstraint, PathPosition, PathSpacing, PathMix, TwoColor
};

// Keys for one property of one bone, slot or constraint.
class Timeline {
public:
    Timeline(TimelineKind kind, int target) : _kind(kind), _target(target) {}
    virtual ~Timeline() = default;

    TimelineKind getKind() const { return _kind; }
    // The bone, slot or constraint index the keys belong to.
    int getTarget() const { return _target; }
    // Kind times 2^24 plus the target, so a rotate timeline's id is its bone's index.
    int getPropertyId() const { return (static_cast<int>(_kind) << 24) + _target; }
    // The time of the last key.
    virtual float getDuration() const = 0;
    // Poses the skeleton at the time; kinds kept for their keys alone pose nothing.
    virtual void apply(Skeleton&, float /*time*/) const {}

private:
    TimelineKind _kind;
    int _target;
};

}  // namespace skel
