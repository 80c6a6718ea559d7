#include "engine/Event.h"

namespace eng {

Event::~Event() = default;

}  // namespace eng
