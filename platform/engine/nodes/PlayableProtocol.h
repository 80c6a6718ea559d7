#pragma once

namespace eng {

// Something that plays and can be stopped, such as an emitter.
class PlayableProtocol {
public:
    virtual ~PlayableProtocol() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

}  // namespace eng
