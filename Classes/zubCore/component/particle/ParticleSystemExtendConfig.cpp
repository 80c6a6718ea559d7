// Fixed values from a particle property list, the common key-value format of particle editors. An
// emitter configured this way has no library record, so it neither emits nor draws.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Base64.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/files/ZipUtils.h"
#include "engine/images/Image.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "zubCore/component/particle/ParticleSystemExtend.h"
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

namespace qz {
namespace {

// A missing key gives 0 here and in the integer reader below, so a list that leaves a key out
// can't be told from one that sets it to zero.
float number(const eng::ValueMap& map, const char* key) {
    auto found = map.find(key);
    return found == map.end() ? 0.0f : found->second.asFloat();
}

int integer(const eng::ValueMap& map, const char* key) {
    auto found = map.find(key);
    return found == map.end() ? 0 : found->second.asInt();
}

std::string text(const eng::ValueMap& map, const char* key) {
    auto found = map.find(key);
    return found == map.end() ? std::string() : found->second.asString();
}

// Keys an editor with a configuration name writes as reals; they are truncated.
float truncatedOr(const eng::ValueMap& map, const char* key, bool truncate) {
    // Without a configuration name the value is read as an integer straight away; with one it is
    // read as a real and loses its fraction, so 12.8 becomes 12.
    if (!truncate) return static_cast<float>(integer(map, key));
    return static_cast<float>(eng::Value(number(map, key)).asInt());
}

// The four channels share a prefix: startColor reads startColorRed, startColorGreen,
// startColorBlue and startColorAlpha.
eng::Color4F colour(const eng::ValueMap& map, const std::string& prefix) {
    return eng::Color4F(number(map, (prefix + "Red").c_str()), number(map, (prefix + "Green").c_str()),
                        number(map, (prefix + "Blue").c_str()), number(map, (prefix + "Alpha").c_str()));
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// Both base factories build the quad subclass, so callers that hold the base type still get an
// object with quads.
ParticleSystemExtend* ParticleSystemExtend::create(const std::string& plistFile) {
    return ParticleSystemQuadExtend::create(plistFile);
}

ParticleSystemExtend* ParticleSystemExtend::createWithTotalParticles(int count) {
    return ParticleSystemQuadExtend::createWithTotalParticles(count);
}

bool ParticleSystemExtend::initWithFile(const std::string& plistFile) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(plistFile);
    if (full.empty()) return false;
    const eng::ValueMap map = eng::PropertyList::readFile(full);
    if (map.empty()) return false;
    // The directory is cut from the name as asked for, not from the resolved path, so the texture
    // name built from it keeps the form the caller used.
    return initWithDictionary(map, directoryOf(plistFile));
}

bool ParticleSystemExtend::initWithDictionary(const eng::ValueMap& map) { return initWithDictionary(map, ""); }

bool ParticleSystemExtend::initWithDictionary(const eng::ValueMap& map, const std::string& directory) {
    // Comes first because it sets up the particle slots, and the emission rate below divides the
    // total it leaves. A missing maxParticles asks for 0.
    if (!initWithTotalParticles(integer(map, "maxParticles"))) return false;
    _configName = text(map, "configName");
    const bool truncate = !_configName.empty();
    _angle = number(map, "angle");
    _angleVar = number(map, "angleVariance");
    _duration = number(map, "duration");
    // Of the two blend factors the source alone goes through the truncating read; the destination
    // is read as an integer with or without a configuration name.
    _blendFunc.src = static_cast<unsigned>(truncatedOr(map, "blendFuncSource", truncate));
    _blendFunc.dst = static_cast<unsigned>(integer(map, "blendFuncDestination"));
    _startColor = colour(map, "startColor");
    _startColorVar = colour(map, "startColorVariance");
    _endColor = colour(map, "finishColor");
    _endColorVar = colour(map, "finishColorVariance");
    _startSize = number(map, "startParticleSize");
    _startSizeVar = number(map, "startParticleSizeVariance");
    _endSize = number(map, "finishParticleSize");
    _endSizeVar = number(map, "finishParticleSizeVariance");
    setPosition(number(map, "sourcePositionx"), number(map, "sourcePositiony"));
    _posVar = eng::Vec2(number(map, "sourcePositionVariancex"), number(map, "sourcePositionVariancey"));
    _startSpin = number(map, "rotationStart");
    _startSpinVar = number(map, "rotationStartVariance");
    _endSpin = number(map, "rotationEnd");
    _endSpinVar = number(map, "rotationEndVariance");
    _emitterMode = integer(map, "emitterType");
    // A list without emitterType reads as 0 and so gets gravity mode.
    if (_emitterMode == 0) {
        _gravity = eng::Vec2(number(map, "gravityx"), number(map, "gravityy"));
        _speed = number(map, "speed");
        _speedVar = number(map, "speedVariance");
        _radialAccel = number(map, "radialAcceleration");
        _radialAccelVar = number(map, "radialAccelVariance");
        _tangentialAccel = number(map, "tangentialAcceleration");
        _tangentialAccelVar = number(map, "tangentialAccelVariance");
        auto dir = map.find("rotationIsDir");
        _gravityRotationIsDir = dir != map.end() && dir->second.asBool();
    } else if (_emitterMode == 1) {
        // The list's maximum becomes the start radius and its minimum the end radius, so a maximum
        // of 100 and a minimum of 0 describe an inward path.
        _startRadius = truncatedOr(map, "maxRadius", truncate);
        _startRadiusVar = number(map, "maxRadiusVariance");
        _endRadius = truncatedOr(map, "minRadius", truncate);
        _endRadiusVar = number(map, "minRadiusVariance");
        _rotatePerSecond = truncatedOr(map, "rotatePerSecond", truncate);
        _rotatePerSecondVar = number(map, "rotatePerSecondVariance");
    } else {
        // Any other mode fails the whole set-up, though the fields assigned above keep their new
        // values.
        return false;
    }
    _life = number(map, "particleLifespan");
    _lifeVar = number(map, "particleLifespanVariance");
    // Spreads the full count over one lifetime: 200 particles living 4 seconds give 50 a second. A
    // zero lifespan gives a rate of 0 instead of a division by zero.
    _emissionRate = _life == 0.0f ? 0.0f : static_cast<float>(_totalParticles) / _life;
    // A batched emitter takes its batch node's texture, so the list's own picture is left
    // unloaded.
    if (_batchNode == nullptr) {
        _opacityModifyRGB = false;
        if (!loadListTexture(map, directory)) return false;
    }
    auto flipped = map.find("yCoordFlipped");
    // The motion code multiplies positions by this value, so the default has to be 1; a 0 would
    // wipe out movement along the flipped axes.
    _yCoordFlipped = flipped == map.end() ? 1 : flipped->second.asInt();
    return true;
}

// The list's directory wins over one written in the name: a/b.png with fx/ becomes fx/b.png, and
// so does a plain b.png. Without a directory the name is returned unchanged. An empty name stays
// empty, which loadListTexture takes as no file to try.
std::string ParticleSystemExtend::listTextureName(const std::string& name, const std::string& directory) {
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        if (!directory.empty() && directory != name.substr(0, slash + 1)) return directory + name.substr(slash + 1);
        return name;
    }
    return directory.empty() || name.empty() ? name : directory + name;
}

// Tries the named file first, then the picture embedded in the list. Finding neither a loadable
// file nor embedded data still counts as success and sets no texture; embedded data that can't be
// decoded fails the set-up.
bool ParticleSystemExtend::loadListTexture(const eng::ValueMap& map, const std::string& directory) {
    const std::string name = listTextureName(text(map, "textureFileName"), directory);
    eng::TextureCache* cache = eng::Director::getInstance()->getTextureCache();
    if (!name.empty()) {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        const bool notify = files->isPopupNotify();
        // The embedded picture can stand in for a missing file, so the file notice is switched off
        // for this one load and then put back to what it was.
        files->setPopupNotify(false);
        eng::Texture2D* texture = cache->addImage(name);
        files->setPopupNotify(notify);
        if (texture != nullptr) {
            setTexture(texture);
            return true;
        }
    }
    auto data = map.find("textureImageData");
    if (data == map.end()) return true;
    std::vector<unsigned char> packed, inflated;
    // The text is unpacked in layers: Base64 to compressed bytes, those to an image file, and that
    // to pixels. A failure in any layer returns false.
    if (!eng::Base64::decode(data->second.asString(), packed) || packed.empty()) return false;
    if (!eng::ZipUtils::inflateMemory(packed.data(), packed.size(), inflated)) return false;
    auto* image = new eng::Image();
    const bool decoded = image->initWithImageData(inflated.data(), inflated.size());
    // A list without a texture name keys its picture by its own bytes.
    const std::string key =
        name.empty() ? directory + "textureImageData-" + std::to_string(std::hash<std::string>()(data->second.asString()))
                     : name;
    eng::Texture2D* texture = decoded ? cache->addImage(image, key) : nullptr;
    // Gives up the reference that came from new, on the failing path as well, so the image doesn't
    // leak when decoding fails.
    image->release();
    if (texture == nullptr) return false;
    setTexture(texture);
    return true;
}

}  // namespace qz
