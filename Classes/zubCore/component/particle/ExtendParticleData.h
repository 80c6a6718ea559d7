#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "zubCore/component/particle/EventData.h"

namespace qz {

// One emitter's parameters as the effect editor saved them. The defaults are those a record of
// an older file version keeps for the fields it does not carry.
struct ExtendParticleData {
    // The number of the property a timeline drives.
    using TimeLineType = int;

    struct TimeLine {
        // (percent, value) in file order.
        std::vector<std::pair<float, float>> keys;
        // Two values the file carries that nothing reads at run time.
        float stored1 = 0.0f;
        float stored2 = 0.0f;
    };

    // Reads one timeline of an emitter, remembering the key of its last look-up so that a clock
    // moving forward rarely searches.
    struct TimeLineChecker {
        const TimeLine* timeLine = nullptr;
        int index = -1;

        // The value at time t of a clock of length span. A single key gives its value; before the
        // first key and after the last, the line through the nearest two goes on; two keys at one
        // percent give the later value; a span of 0 reads at 0 %. No timeline reads 0.
        float getTimeLineValue(float t, float span);
        bool exists() const { return timeLine != nullptr; }
    };

    int emitterMode = 0;
    int createZoneShape = 0;
    int positionType = 0;
    int colorMode = 0;
    bool createZoneEdgeOnly = false;
    bool batchSameColor = false;
    bool batchSameSize = false;
    bool keepStartSize = false;
    bool inheritAngle = false;
    bool inheritSpeed = false;
    bool inheritColor = false;
    bool fanSpread = false;
    float duration = 1.0f;
    bool loop = true;
    bool rotationIsDir = false;
    bool separateSizeXY = false;
    bool autoRemoveOnFinish = false;
    bool continuousEmission = true;
    int repeatCount = 1;
    int totalParticles = 20;
    std::string name;
    std::string namePath;
    int blendSrc = 0;
    int blendDst = 0;
    // The editor keeps a second copy of the blend pair; unused.
    int storedBlendSrc = 0;
    int storedBlendDst = 0;
    std::string textureFile;
    std::string packedTextureName;
    std::string deathGroupName;
    std::string createZoneName;
    std::string dynamicTextureName;
    std::string pathName;
    std::map<TimeLineType, TimeLine> timelines;
    std::vector<EventData> emitterEvents;
    std::vector<EventData> particleEvents;

    // Null when the record has no timeline of that type.
    const TimeLine* getTimeLineByType(TimeLineType type) const;
};

}  // namespace qz
