#include "app/StartupConfig.h"

#include "engine/nodes/Director.h"
#include "zubCore/GlobleConfig.h"

void StartupConfig::setCommandLine(int level, const std::string& name) {
    jumpLevel = level;
    levelFileName = name;
}

eng::Rect StartupConfig::convertToAdaptiveRect(const eng::Rect& rect) {
    const eng::Size frame = eng::Director::getInstance()->getFrameSize();
    const eng::Size design = qz::GlobleConfig::getInstance()->getDesignSize();
    if (design.width <= 0 || design.height <= 0) return rect;
    const int type = qz::SingletonT<StartupConfig>::getInstance()->getResolutionType();
    const bool keepHeight = type == 1 || type == 3;
    const float scale = keepHeight ? frame.height / design.height : frame.width / design.width;
    const float dx = keepHeight ? (frame.width - design.width * scale) / 2 : 0.0f;
    const float dy = keepHeight ? 0.0f : (frame.height - design.height * scale) / 2;
    return eng::Rect(rect.origin.x * scale + dx, rect.origin.y * scale + dy, rect.size.width * scale,
                     rect.size.height * scale);
}

void StartupConfig::setOffersServer(const std::string& address, const std::vector<std::string>& pictureHosts) {
    offersServer = address;
    offerPictureHosts = pictureHosts;
}
