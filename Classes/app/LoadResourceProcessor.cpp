/*
 * Connects a FrameLoader, filled by the ResourceManager, to the two callbacks given at creation.
 */
#include "app/LoadResourceProcessor.h"

#include "app/FrameLoader.h"
#include "app/ResourceManager.h"

// The constructor is private, so this is the way in, and it guarantees the shared owner that
// shared_from_this in start needs.
std::shared_ptr<LoadResourceProcessor> LoadResourceProcessor::create(ProgressCallback progress, FinishCallback finish) {
    return std::shared_ptr<LoadResourceProcessor>(new LoadResourceProcessor(std::move(progress), std::move(finish)));
}

void LoadResourceProcessor::start() {
    std::shared_ptr<FrameLoader> loader = FrameLoader::create();
    qz::SingletonT<ResourceManager>::getInstance()->initFrameLoader(*loader);
    // The loader's callbacks hold the processor; it goes when the loader lets them go.
    std::shared_ptr<LoadResourceProcessor> self = shared_from_this();
    loader->setResourceCallback([self](int loaded, int count) {
        // Converted to float before dividing: 3 of 8 entries reports 37.5.
        if (self->_progress) self->_progress(static_cast<float>(loaded) * 100.0f / static_cast<float>(count));
    });
    loader->setFinishCallback([self] {
        if (self->_finish) self->_finish();
    });
    loader->load();
}
