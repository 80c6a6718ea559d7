#pragma once

namespace eng {

// Sources of the standard programs, for games that build a program on one of them.
extern const char* const ccPositionTextureColor_vert;
extern const char* const ccPositionTextureColor_noMVP_vert;
extern const char* const ccPositionTextureColor_frag;
extern const char* const ccPositionColor_vert;
extern const char* const ccPositionColor_noMVP_vert;
extern const char* const ccPositionColor_frag;

}  // namespace eng
