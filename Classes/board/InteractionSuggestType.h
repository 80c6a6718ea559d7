#pragma once

// The kind of hint a suggestion search asks for, 0 to 4.
using InteractionSuggestType = int;
