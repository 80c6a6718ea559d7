#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Director.h"
#include "zubCore/SingletonT.h"

// Start-up settings, one per process (qz::SingletonT<StartupConfig>): the screen's resolution
// type, a level to start directly and the level file to read.
class StartupConfig {
public:
    // Chosen from the frame's height over width; type 4 is never chosen.
    enum ResolutonType : int32_t { TYPE_0 = 0, TYPE_1 = 1, TYPE_2 = 2, TYPE_3 = 3, TYPE_4 = 4 };

    struct Resolution {
        ResolutonType type;
        // The smallest height / width that picks the type; 0 for never.
        float minRatio;
        // The window's frame when the library makes its own view.
        eng::Size frame;
        eng::ResolutionPolicy policy;
    };
    // In the order the ratio is tested.
    static const std::vector<Resolution>& resolutions();
    static const Resolution& resolutionOf(int type);

    static constexpr float DESIGN_WIDTH = 720.0f;
    static constexpr float DESIGN_HEIGHT = 1280.0f;
    static eng::Size designSize() { return eng::Size(DESIGN_WIDTH, DESIGN_HEIGHT); }

    // Classifies the director's view frame; a ratio below every threshold keeps the type.
    void init();
    void initResolutionType() { init(); }
    // The type a frame of that size gets; `kept` when its ratio is below every threshold.
    static ResolutonType typeForFrame(const eng::Size& frame, ResolutonType kept);
    void setResolutionType(int type) { resolutionType = static_cast<ResolutonType>(type); }
    int getResolutionType() const { return resolutionType; }
    // Types 1 and 3 keep the design height, the others the design width.
    static bool keepsHeight(int type) { return resolutionOf(type).policy == eng::ResolutionPolicy::FIXED_HEIGHT; }

    // A level to start directly (-1 for none) and the level file to read (empty for the bundled one).
    void setCommandLine(int level, const std::string& levelFileName);
    int getJumpLevel() const { return jumpLevel; }
    const std::string& getLevelFileName() const { return levelFileName; }
    // Does nothing: the two form names are never read.
    void initFormName() {}
    const std::vector<std::string>& getFormNames() const { return formNames; }

    // A rect in design coordinates as frame pixels: scaled by frame over design size along the
    // kept axis, centred along the other.
    static eng::Rect convertToAdaptiveRect(const eng::Rect& rect);
    // Half the difference between a size and the visible design area.
    static eng::Vec2 convertToAdaptivePos(const eng::Size& size);

    // The maker's offers server (an https address; empty: no offers are asked for) and the
    // further hosts its offer pictures may come from.
    void setOffersServer(const std::string& address, const std::vector<std::string>& pictureHosts);
    const std::string& getOffersServer() const { return offersServer; }
    const std::vector<std::string>& getOfferPictureHosts() const { return offerPictureHosts; }

private:
    ResolutonType resolutionType = TYPE_0;
    std::vector<std::string> formNames{"extra", "battleui"};
    int jumpLevel = -1;
    std::string levelFileName;
    std::string offersServer;
    std::vector<std::string> offerPictureHosts;
};
