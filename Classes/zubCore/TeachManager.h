#pragma once

// The tutorial runner lives with the framework's components; its readers include it from here.
#include "zubCore/component/teach/TeachManager.h"
