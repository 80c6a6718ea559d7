#pragma once

#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "zubCore/SingletonT.h"

namespace qz {

// The framework's screen settings and the path patterns of its data files. Each pattern holds one
// "%s" for a name.
class GlobleConfig : public SingletonT<GlobleConfig> {
public:
    // Paths longer than this are refused rather than cut, so a cut path never names another file.
    static constexpr size_t MAX_PATH_LENGTH = 511;

    const eng::Size& getScreenSize() const { return _screenSize; }
    void setScreenSize(const eng::Size& size) { _screenSize = size; }
    const eng::Size& getDesignSize() const { return _designSize; }
    void setDesignSize(const eng::Size& size) { _designSize = size; }
    eng::Vec2 getCenter() const { return eng::Vec2(_designSize.width / 2, _designSize.height / 2); }
    bool isClipScrambled() const { return _clipScrambled; }
    void setClipScrambled(bool scrambled) { _clipScrambled = scrambled; }

    std::string scenePathPattern = "Scene/%s.sc";
    std::string clipPathPattern = "ANIMATION/%s.actor";
    std::string actionTablePathPattern = "ANIMATION/%s.sp";
    std::string skeletonPathPattern = "EFFECT/%s.json";
    std::string atlasPathPattern = "EFFECT/%s.atlas";
    std::string atlasMapPath = "EFFECT/atlas.map";

    // The pattern with the name in place of its "%s"; false, with out empty, when the path would
    // be longer than MAX_PATH_LENGTH.
    static bool formatPath(const std::string& pattern, const std::string& name, std::string& out);

private:
    eng::Size _screenSize;
    eng::Size _designSize;
    bool _clipScrambled = false;
};

}  // namespace qz
