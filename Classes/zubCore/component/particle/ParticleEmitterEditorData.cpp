/*
 * Builds the emitter of a top node with its descendants attached, and looks up or deletes nodes by
 * a list of names. Building is one recursive method with two roles: the top call creates the
 * emitter, while the calls below it, made with top false, just record their paths in the shared
 * map. The top call then turns those paths into attachments.
 */
#include "zubCore/component/particle/ParticleEmitterEditorData.h"

#include "zubCore/Tools.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleEditorPath.h"
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

namespace qz {

ParticleSystemExtend* ParticleEmitterEditorData::createParticleEmitter(std::unordered_map<std::string, int>& names,
                                                                      ParticleGroup* group, bool top) const {
    if (!top) {
        names[namePath] = zOrder;
        for (const auto& child : children) child.second->createParticleEmitter(names, group, false);
        return nullptr;
    }
    ParticleSystemQuadExtend* emitter = ParticleSystemQuadExtend::create();
    if (emitter == nullptr) return nullptr;
    emitter->setCascadeOpacityEnabled(true);
    emitter->setOwnerGroup(group);
    emitter->setPosition(x, y);
    emitter->setOrigin(eng::Vec3(x, y, 0.0f));
    if (!pathName.empty()) ExtendParticleDataManager::getInstance()->runPathToNode(pathName, emitter);
    emitter->setName(name);
    emitter->setPrefixPath(namePath);
    emitter->setLocalZOrder(zOrder);
    emitter->initWithExtendParticalDataNamePath(namePath);
    // Collects the paths below this node. With namePath "g\l\e" (5 characters) and an entry
    // "g\l\e\c\d", the next loop cuts 6 characters, the prefix and its backslash, and attaches c,
    // d. The map has to arrive empty, because the cut relies on this prefix.
    for (const auto& child : children) child.second->createParticleEmitter(names, group, false);
    // Every descendant hangs on the particles of its parent; their own z-orders are not used.
    for (const auto& entry : names)
        emitter->addParticleSystem(Tools::split(entry.first.substr(namePath.size() + 1), "\\"), 0);
    return emitter;
}

ParticleEmitterEditorData* ParticleEmitterEditorData::getParticleEmitterEditorData(
    const std::vector<std::string>& names) {
    if (names.empty()) return this;
    return editorpath::findBelow(children, names);
}

void ParticleEmitterEditorData::DeleteParticleEditorDataByPath(const std::vector<std::string>& names) {
    editorpath::deleteBelow(children, names);
}

}  // namespace qz
