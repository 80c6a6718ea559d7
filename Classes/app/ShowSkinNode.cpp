/*
 * Two-step creation: a node whose init fails is deleted and null returned, otherwise the
 * autorelease pool takes over its release.
 */
#include "app/ShowSkinNode.h"

ShowSkinNode* ShowSkinNode::create() {
    auto* node = new ShowSkinNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

ShowSkinNode::~ShowSkinNode() {
    _skin = nullptr;
}

bool ShowSkinNode::init() {
    return eng::Node::init();
}

void ShowSkinNode::initNode(const SkinType*) {}
