/*
 * Picks a resolution type from the frame's proportions and maps between the 720x1280 design area
 * and the real frame. One table drives all of it: init stores the type found by typeForFrame, and
 * the two static converters read that type back through the singleton, then look up its row to
 * learn which axis is kept. The converters therefore need init or setResolutionType to have run
 * first; until then they work with TYPE_0, which keeps the width.
 */
#include "app/StartupConfig.h"

#include "engine/nodes/Director.h"

namespace {

StartupConfig* config() { return qz::SingletonT<StartupConfig>::getInstance(); }

int currentType() { return config()->getResolutionType(); }

}  // namespace

const std::vector<StartupConfig::Resolution>& StartupConfig::resolutions() {
    using Policy = eng::ResolutionPolicy;
    static const std::vector<Resolution> table = {
        {TYPE_2, 2.0f, {480, 960}, Policy::FIXED_WIDTH},
        {TYPE_0, 1.7f, {480, 854}, Policy::FIXED_WIDTH},
        {TYPE_1, 1.6f, {480, 768}, Policy::FIXED_HEIGHT},
        {TYPE_3, 1.3f, {640, 854}, Policy::FIXED_HEIGHT},
        {TYPE_4, 0.0f, {375, 812}, Policy::FIXED_WIDTH},
    };
    return table;
}

const StartupConfig::Resolution& StartupConfig::resolutionOf(int type) {
    for (const Resolution& row : resolutions())
        if (row.type == type) return row;
    // setResolutionType casts any int unchecked, so an unknown type can arrive here; it gets the
    // TYPE_0 row. The index depends on the table's order.
    return resolutions()[1];
}

StartupConfig::ResolutonType StartupConfig::typeForFrame(const eng::Size& frame, ResolutonType kept) {
    if (frame.width <= 0.0f || frame.height <= 0.0f) return kept;
    const float ratio = frame.height / frame.width;
    // Rows must stay in descending minRatio, since the first one reached wins: 1080x1920 gives
    // 1.78, misses 2.0 and takes TYPE_0, while 1536x2048 gives 1.33 and falls through to TYPE_3.
    for (const Resolution& row : resolutions())
        if (row.minRatio > 0.0f && ratio >= row.minRatio) return row.type;
    return kept;
}

void StartupConfig::init() {
    resolutionType = typeForFrame(eng::Director::getInstance()->getFrameSize(), resolutionType);
}

void StartupConfig::setCommandLine(int level, const std::string& name) {
    jumpLevel = level;
    levelFileName = name;
}

eng::Rect StartupConfig::convertToAdaptiveRect(const eng::Rect& rect) {
    const eng::Size frame = eng::Director::getInstance()->getFrameSize();
    const eng::Size design = designSize();
    const bool keepHeight = keepsHeight(currentType());
    // A 1080x2400 frame keeps the width: scale 1.5, dy (2400 - 1920) / 2 = 240, so a rect at (100,
    // 100) sized 200x50 becomes (150, 390) sized 300x75.
    const float scale = keepHeight ? frame.height / design.height : frame.width / design.width;
    const float dx = keepHeight ? (frame.width - design.width * scale) / 2 : 0.0f;
    const float dy = keepHeight ? 0.0f : (frame.height - design.height * scale) / 2;
    return eng::Rect(rect.origin.x * scale + dx, rect.origin.y * scale + dy, rect.size.width * scale,
                     rect.size.height * scale);
}

eng::Vec2 StartupConfig::convertToAdaptivePos(const eng::Size& size) {
    const eng::Size frame = eng::Director::getInstance()->getFrameSize();
    const eng::Size design = designSize();
    if (frame.width <= 0.0f || frame.height <= 0.0f) return eng::Vec2::ZERO;
    if (keepsHeight(currentType())) {
        const float visibleWidth = frame.width / (frame.height / design.height);
        return eng::Vec2((size.width - visibleWidth) / 2, (size.height - design.height) / 2);
    }
    // In design units, 1080x2400 shows 2400 / 1.5 = 1600 of height, so a 720x1280 size yields (0,
    // -160): negative when the size is smaller than what is visible.
    const float visibleHeight = frame.height / (frame.width / design.width);
    return eng::Vec2((size.width - design.width) / 2, (size.height - visibleHeight) / 2);
}

void StartupConfig::setOffersServer(const std::string& address, const std::vector<std::string>& pictureHosts) {
    offersServer = address;
    offerPictureHosts = pictureHosts;
}
