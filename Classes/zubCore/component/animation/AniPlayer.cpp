/*
 * A node that plays an animation through one child player, a clip or a skeleton, chosen by which
 * file exists for the name. The factories pick and create that player first and then wrap it, so
 * no node is made without one. The callbacks are stored here as well as in the player, which lets
 * resetAnimation swap in a player of the other kind and hand them on. Changes that replace a
 * clip's file or remove a player are posted for later instead of done within the call.
 */
#include "zubCore/component/animation/AniPlayer.h"

#include "engine/base/FinishCreate.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/component/animation/ClipAniPlayer.h"
#include "zubCore/component/animation/SpineAniPlayer.h"

namespace qz {

namespace {

bool fileExists(const std::string& pattern, const std::string& file) {
    std::string path;
    // The order matters: an empty name is turned away first, and path is filled by formatPath
    // before the existence test uses it.
    return !file.empty() && GlobleConfig::formatPath(pattern, file, path) &&
           eng::FileUtils::getInstance()->isFileExist(path);
}

const std::string& fileOf(const AnimationID& id) {
    return EditorDataManager::getInstance()->getAnimationFileName(id.animationId);
}

}  // namespace

// Clips are tried first, so a name that has both files plays as a clip. On false, kind is left
// unset and must not be read.
bool AniPlayer::kindOfFile(const std::string& file, BaseAniPlayer::Kind& kind) {
    const GlobleConfig* config = GlobleConfig::getInstance();
    if (fileExists(config->clipPathPattern, file)) {
        kind = BaseAniPlayer::Kind::Clip;
        return true;
    }
    if (fileExists(config->actionTablePathPattern, file)) {
        kind = BaseAniPlayer::Kind::Skeleton;
        return true;
    }
    return false;
}

BaseAniPlayer* AniPlayer::makePlayer(const std::string& file, const AnimationID& id) {
    BaseAniPlayer::Kind kind;
    if (!kindOfFile(file, kind)) {
        if (file.empty())
            eng::Log::missing("animation number", std::to_string(id.animationId));
        else
            eng::Log::missing("clip", file);
        return nullptr;
    }
    if (kind == BaseAniPlayer::Kind::Clip) return ClipAniPlayer::create(file, id);
    return SpineAniPlayer::create(file, id);
}

AniPlayer* AniPlayer::create(const AnimationID& id) {
    BaseAniPlayer* player = makePlayer(fileOf(id), id);
    if (!player) return nullptr;
    auto* node = new AniPlayer();
    return eng::finishCreate(node, node->initWithPlayer(player));
}

AniPlayer* AniPlayer::create(const std::string& file, int actionId, int sequenceId, bool loop, AniPlayState state,
                             AniPlayType type) {
    // -1 stands in for the animation number, as the file is named directly and not looked up.
    BaseAniPlayer* player = makePlayer(file, AnimationID(-1, actionId, sequenceId, loop, state, type));
    if (!player) return nullptr;
    auto* node = new AniPlayer();
    return eng::finishCreate(node, node->initWithPlayer(player));
}

bool AniPlayer::initWithPlayer(BaseAniPlayer* player) {
    if (!eng::Node::init()) return false;
    // Lets colour and opacity set on this node reach the player, which is its child.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    usePlayer(player);
    return true;
}

// Needs a non-null player. The stored callbacks overwrite whatever the player already carried.
void AniPlayer::usePlayer(BaseAniPlayer* player) {
    _player = player;
    addChild(player);
    player->setPlayOverFunction(_playOver);
    player->setEventNameListener(_eventName);
    player->setCheckI18nFunc(_i18n, _language);
}

AniPlayer* AniPlayer::clone() const {
    if (!_player) return nullptr;
    BaseAniPlayer* player = _player->clone();
    if (!player) return nullptr;
    auto* node = new AniPlayer();
    AniPlayer* copy = eng::finishCreate(node, node->initWithPlayer(player));
    if (copy) {
        // Only scale and rotation are taken over. The copy's own callbacks are still empty and
        // were passed to its player by usePlayer, so the caller must set them again.
        copy->setScale(getScaleX(), getScaleY());
        copy->setRotation(getRotation());
    }
    return copy;
}

bool AniPlayer::resetAnimation(const AnimationID& id) {
    const std::string file = fileOf(id);
    BaseAniPlayer::Kind kind;
    if (!kindOfFile(file, kind)) return false;
    if (_player && _player->getKind() == kind) {
        if (kind == BaseAniPlayer::Kind::Clip && file != _player->getFileName()) {
            BaseAniPlayer* player = _player;
            postGuarded(_life, [this, player, file, id] {
                // Another reset may have replaced the player before this runs; the posted change
                // is then dropped. The true returned below says that the change was queued, not
                // that it worked.
                if (_player == player) player->resetAnimation(file, id);
            });
            return true;
        }
        return _player->resetAnimation(file, id);
    }
    // Made before the old player is touched, so a failure leaves the current animation running.
    BaseAniPlayer* fresh = makePlayer(file, id);
    if (!fresh) return false;
    if (BaseAniPlayer* old = _player) {
        // The old player stays a child until the posted removal, so it is hidden and silenced at
        // once; otherwise both would show and it could still report its end.
        old->setVisible(false);
        old->setPlayOverFunction(nullptr);
        old->setEventNameListener(nullptr);
        postGuarded(_life, [old] { old->removeFromParent(); });
    }
    usePlayer(fresh);
    return true;
}

void AniPlayer::setPlayOverFunction(BaseAniPlayer::PlayOverFunc f) {
    // Copied first and moved after, so this node keeps the callback for a player it may get later.
    _playOver = f;
    if (_player) _player->setPlayOverFunction(std::move(f));
}

void AniPlayer::setEventNameListener(BaseAniPlayer::EventNameFunc f) {
    _eventName = f;
    if (_player) _player->setEventNameListener(std::move(f));
}

void AniPlayer::setCheckI18nFunc(BaseAniPlayer::I18nFunc f, const std::string& language) {
    _i18n = f;
    _language = language;
    if (_player) _player->setCheckI18nFunc(std::move(f), language);
}

eng::Rect AniPlayer::getCollisionBox() const {
    return _player ? _player->getCollisionBox() : eng::Rect();
}

}  // namespace qz
