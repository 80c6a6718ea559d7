#pragma once

#include <functional>
#include <memory>

namespace qz {

// What a node hands to closures it posts: they run only while the node lives.
using LifeToken = std::shared_ptr<char>;
inline LifeToken makeLifeToken() { return std::make_shared<char>(0); }

// Runs the task on the game thread's next turn, unless the token's owner is gone by then.
void postGuarded(const std::weak_ptr<char>& life, std::function<void()> task);

}  // namespace qz
