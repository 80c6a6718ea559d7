#pragma once

// A booster number: 0 the normal swap, 10001 to 10010 the in-level boosters,
// 10020 to 10023 pre-level boosters, 20001 to 20015 combination boosters.
using GamePropsType = int;
